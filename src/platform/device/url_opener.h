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

  /// The opener the game uses. Until a frontend installs one, addresses are checked and logged
  /// but not opened, so headless runs and tests never start a browser.
  static UrlOpener& Current();
  /// Installs an opener; the caller keeps ownership and installs nullptr (back to the logging
  /// opener) before it dies. A new run also goes back to the logging opener. Main thread only.
  static void SetCurrent(UrlOpener* opener);
};

}  // namespace platform
