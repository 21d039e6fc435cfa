#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Where the game keeps progress: $XDG_DATA_HOME/tiny-bistro/progress.db, else
/// $HOME/.local/share/tiny-bistro/progress.db.
std::filesystem::path DefaultPreferencesPath();
/// The same rule over given variable values, empty when unset. A relative XDG_DATA_HOME is
/// ignored, as the XDG rules ask; with no usable variable the path is relative.
std::filesystem::path PreferencesPathFrom(std::string_view xdgDataHome, std::string_view home);

}  // namespace platform
