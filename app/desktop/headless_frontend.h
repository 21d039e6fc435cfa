#pragma once

#include "runner/run_options.h"

namespace bistro {

/// Plays the game without a window at a fixed frame step of 1/60 s, drawing each frame with
/// SDL's software renderer into memory so scripts and --screenshot can take pictures.
/// Returns the exit code.
int RunHeadless(const RunOptions& options);

}  // namespace bistro
