#pragma once

#include <optional>
#include <string>

namespace bistro {

/// What the command line asked of one run of the game.
struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;  // stop after this much game time
  std::string prefsFile;          // empty: the user's data folder
};

}  // namespace bistro
