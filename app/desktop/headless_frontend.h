#pragma once

#include "runner/run_options.h"

namespace bistro {

/// Plays the game without a window at a fixed frame step of 1/60 s. A picture (a script's
/// screenshot, --screenshot) is drawn with SDL's software renderer into memory when taken.
/// Returns the exit code.
int RunHeadless(const RunOptions& options);

}  // namespace bistro
