#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "finish.h"
#include "samples.h"

namespace soundgen {

/// Effects stand out, steady cooking beds sit below them, and the music sits under everything.
inline constexpr Level kEffectLevel = {.peak_db = -3.0, .rms_db = -16.0};
inline constexpr Level kBedLevel = {.peak_db = -5.0, .rms_db = -20.0};
inline constexpr Level kMusicLevel = {.peak_db = -6.0, .rms_db = -18.0};

/// How to make one clip of the game.
struct Recipe {
  std::string_view name;  ///< The file name without ".wav".
  double seconds;
  Ending ending;
  Level level;
  Samples (*render)(double seconds);
};

std::vector<Recipe> UiRecipes();
std::vector<Recipe> PrepRecipes();
std::vector<Recipe> ApplianceRecipes();
std::vector<Recipe> MusicRecipes();

/// Every clip the game plays.
std::vector<Recipe> AllRecipes();

/// Renders and finishes the clip and encodes it as the bytes of its WAV file.
std::vector<std::uint8_t> RenderWav(const Recipe& recipe);

}  // namespace soundgen
