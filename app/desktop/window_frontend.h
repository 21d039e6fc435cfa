#pragma once

#include "runner/run_options.h"

namespace bistro {

/// Plays the game in a portrait window (540 × 960 by default, resizable, the 9:16 game area
/// letterboxed inside it), with mouse and touch input and frames paced to the display.
/// Returns the exit code; without a display it says how to run instead and returns 2.
int RunWindow(const RunOptions& options);

}  // namespace bistro
