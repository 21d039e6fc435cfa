#pragma once

#include "runner/run_options.h"

namespace bistro {

/// Plays the game headless for `options.frames` frames at random from `options.monkeySeed`:
/// taps, drags, holds, lone presses and releases at random points and on the interactable
/// objects on screen, with the simulated ad networks' stock and outcomes flipped, the device
/// clock moved and the app paused now and then. Returns 0 and prints a summary when the game
/// came through; 1 with the reason and the command that replays it on a softlock (over 60 s in
/// one scene with nothing interactable) or on memory that keeps growing. A crash or a sanitizer
/// report ends the process with the same replay note.
int RunMonkey(const RunOptions& options);

}  // namespace bistro
