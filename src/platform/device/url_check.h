#pragma once

#include <string_view>

#include "platform/core/status.h"

namespace platform {

/// Ok for an address the game may hand to the system: http:// or https://, a host name of
/// letters, digits, '-' and '.' with an optional port, and no control characters.
/// Addresses with a user name ("https://name@host") are refused: they can disguise the host.
Status CheckOpenableUrl(std::string_view url);

}  // namespace platform
