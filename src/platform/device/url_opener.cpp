/*
 * Supplies a shared opener that checks each address and logs the outcome without launching
 * anything. A refused address returns the check's error; an accepted one returns Ok although
 * nothing opened.
 */
#include "platform/device/url_opener.h"

#include <string>

#include "platform/device/url_check.h"
#include "platform/log/debug_log.h"

namespace platform {

namespace {

class LoggingUrlOpener : public UrlOpener {
 public:
  Status Open(std::string_view url) override {
    Status status = CheckOpenableUrl(url);
    if (!status) {
      DebugLog::Error(status.message());
      return status;
    }
    DebugLog::Info("would open " + std::string(url) + " (no URL opener installed)");
    return status;
  }
};

}  // namespace

UrlOpener& UrlOpener::Logging() {
  static LoggingUrlOpener logging;
  return logging;
}

}  // namespace platform
