#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/device/url_opener.h"

namespace platform {

/// Opens http and https addresses with the desktop's opener program.
/// - Refuses every other address (see CheckOpenableUrl) with an error in the log.
/// - Starts the program directly, never through a shell: the address is its one argument,
///   byte for byte.
/// - Double fork: a short-lived launcher process starts the program and exits at once, so Open
///   waits only for the launcher, the program is adopted and reaped by the system, and the game
///   never keeps a child to collect later.
/// - A program that cannot be started is reported through the returned Status.
class DesktopUrlOpener : public UrlOpener {
 public:
  /// `program` is looked up on PATH unless it contains a '/'.
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  Status Open(std::string_view url) override;

 private:
  std::string program_;
};

}  // namespace platform
