#pragma once

#include <string_view>

#include "platform/core/status.h"

namespace platform {

/// Hands a web address to the operating system, which shows it outside the game.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Ok once the address is on its way; an error when it is refused or cannot be handed over.
  virtual Status Open(std::string_view url) = 0;

  /// The opener of a run until a frontend installs one (GameRun::SetUrlOpener): it checks and
  /// logs addresses but opens none, so headless runs and tests never start a browser.
  static UrlOpener& Logging();
};

}  // namespace platform
