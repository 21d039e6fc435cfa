#pragma once

#include "platform/device/url_opener.h"

namespace bistro {

/// Opens http and https addresses in a new browser tab (the privacy policy, the store page);
/// refuses every other address (see CheckOpenableUrl) with an error in the log, as the
/// desktop's opener does, and reports a tab the browser blocked.
class WebUrlOpener : public platform::UrlOpener {
 public:
  platform::Status Open(std::string_view url) override;
};

}  // namespace bistro
