#pragma once

#include <string_view>

namespace platform {

/// The one project assert: logs a broken invariant as an error and returns false, so the caller
/// can return safely. Usage: `if (!CheckInvariant(ok, "what broke")) return;`
bool CheckInvariant(bool condition, std::string_view message);

}  // namespace platform
