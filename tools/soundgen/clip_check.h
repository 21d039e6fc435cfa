#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "recipes.h"

namespace soundgen {

/// What a written clip measures, and what is wrong with it.
struct ClipReport {
  double seconds = 0.0;
  double peak_db = 0.0;
  double rms_db = 0.0;
  /// One-shots: the louder of the first and last sample. Loops: the jump from the last sample
  /// back to the first, next to the clip's usual sample-to-sample step.
  double edge_db = 0.0;
  double usual_step_db = 0.0;
  double longest_quiet_seconds = 0.0;  ///< Longest stretch below kQuietDb.
  std::vector<std::string> problems;
};

inline constexpr double kHighestPeakDb = -1.0;
inline constexpr double kLowestRmsDb = -30.0;
inline constexpr double kLoudestOneShotEdgeDb = -50.0;
inline constexpr double kQuietDb = -50.0;
inline constexpr double kLongestQuietShare = 0.25;

/// Reads `<folder>/<name>.wav` and checks it parses, is exactly what the recipe renders now, has
/// the recipe's length, no clipping, clear loudness, clean edges and no long silence.
ClipReport CheckClip(const Recipe& recipe, const std::filesystem::path& folder);

}  // namespace soundgen
