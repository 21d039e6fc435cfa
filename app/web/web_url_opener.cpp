#include "web_url_opener.h"

#include <emscripten.h>

#include <string>

#include "platform/device/url_check.h"
#include "platform/log/debug_log.h"

namespace bistro {
namespace {

// False when the browser refused the new tab (a blocker).
EM_JS(bool, OpenTab, (const char* url), { return Module.bistroPage.openTab(UTF8ToString(url)); });

}  // namespace

platform::Status WebUrlOpener::Open(std::string_view url) {
  platform::Status status = platform::CheckOpenableUrl(url);
  if (status && !OpenTab(std::string(url).c_str())) {
    status = platform::Status::Error("the browser did not open " + std::string(url));
  }
  if (!status) platform::DebugLog::Error(status.message());
  return status;
}

}  // namespace bistro
