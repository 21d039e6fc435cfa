#pragma once

#include "runner/run_options.h"

namespace bistro {

/// Plays the game in the page (page/index.html): drawn on its canvas at every animation frame,
/// the browser's pointers as the game's, its sounds through Web Audio, progress in the
/// browser's storage, paused while the page is hidden. A script (`?script=NAME`) is played
/// first, frame by frame at the animation frames, with its result on the console; the game
/// then goes on. Returns at once: the browser drives the frames.
void RunInPage(const RunOptions& options);

/// Plays the game under Node.js as the desktop's headless run does, without drawing: a script
/// or the given seconds at a fixed frame step of 1/60 s. Returns the exit code.
int RunInNode(const RunOptions& options);

}  // namespace bistro
