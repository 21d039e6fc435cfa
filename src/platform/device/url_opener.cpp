/*
 * Holds a pointer to the installed opener and falls back to one that checks an address and logs
 * it. The choice is made on each call to Current, so a newly installed opener is used from the
 * next call on.
 */
#include "platform/device/url_opener.h"

#include <string>

#include "platform/core/run_static.h"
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

RunStatic<UrlOpener*>& Installed() {
  static RunStatic<UrlOpener*> installed{nullptr};
  return installed;
}

}  // namespace

UrlOpener& UrlOpener::Current() {
  // Static, so the returned reference outlives the call.
  static LoggingUrlOpener logging;
  UrlOpener* installed = Installed();
  return installed != nullptr ? *installed : logging;
}

void UrlOpener::SetCurrent(UrlOpener* opener) {
  Installed() = opener;
}

}  // namespace platform
