#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bistro {

/// The exit code of a run that cannot start: it asks for what is not there (a scene, a dish, a
/// dish without its scene), or its progress file is in use.
inline constexpr int kCannotStartExitCode = 2;

/// The longest a run (--seconds) or a script's wait may last: a day of game time, so every
/// run ends.
inline constexpr long kMostSeconds = 24L * 60 * 60;

/// A picture's size in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};

/// What the command line asked of one run of the game.
struct RunOptions {
  bool headless = false;
  PixelSize headlessSize{540, 960};  // what a headless run draws
  std::optional<double> seconds;     // stop after this much game time, at most kMostSeconds
  std::string prefsFile;             // empty: the user's data folder
  std::string contentDir;            // empty: the project's content folder
  std::string scene;                 // empty: the first scene
  std::string dish;                  // the dish a scene opened on its own cooks; empty: any
  std::string grades;                // the records an end screen opened on its own shows
  std::string scriptFile;            // a script to run
  std::string screenshotFile;        // a PNG of the last frame, written when the run ends
  std::optional<std::uint32_t> seed;
  std::optional<std::uint32_t> monkeySeed;  // play at random from this seed (headless)
  long frames = 20000;                      // how many frames the random player plays
  std::optional<int> campaignDay;           // play this day of the whole-game run (headless)
  std::optional<std::uint32_t> jitterSeed;  // the whole-game run's player jitters from this seed
};

}  // namespace bistro
