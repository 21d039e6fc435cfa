/*
 * Builds the progress database path from environment variables, keeping the lookup apart from the
 * rule that combines their values.
 */
#include "platform/prefs/default_preferences_path.h"

#include <cstdlib>

namespace platform {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv returns null for an unset variable, and a string_view must not be built from null.
  return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultPreferencesPath() {
  return PreferencesPathFrom(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::filesystem::path PreferencesPathFrom(std::string_view xdgDataHome, std::string_view home) {
  const std::filesystem::path xdg(xdgDataHome);
  const std::filesystem::path dataHome =
      xdg.is_absolute() ? xdg : std::filesystem::path(home) / ".local" / "share";
  return dataHome / "tiny-bistro" / "progress.db";
}

}  // namespace platform
