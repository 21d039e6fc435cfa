#pragma once

#include <filesystem>

namespace bistro {

/// Checks a content folder and prints one line per problem, then one per warning. Returns 0
/// when it has no problems (warnings allowed), else 1.
int RunValidate(const std::filesystem::path& contentRoot);

}  // namespace bistro
