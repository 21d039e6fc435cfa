#pragma once

#include <filesystem>

namespace bistro {

/// Checks a content folder and prints one line per problem. Returns 0 when it is clean, else 1.
int RunValidate(const std::filesystem::path& contentRoot);

}  // namespace bistro
