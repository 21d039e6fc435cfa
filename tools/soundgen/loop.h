#pragma once

#include "samples.h"

namespace soundgen {

/// Wraps whatever rings past `loop_seconds` back onto the start, so notes that outlast the loop
/// carry on seamlessly when it repeats.
Samples FoldIntoLoop(const Samples& played, double loop_seconds);

/// Turns `played`, which must run longer than `loop_seconds`, into a loop by fading its overhang
/// into the start. Equal-power fades, for noisy beds whose two ends are unrelated.
Samples CrossfadeIntoLoop(const Samples& played, double loop_seconds);

/// Rotates a loop to start at the quietest zero crossing within `search_seconds` of its start,
/// so the first play starts from silence without a click and the loop stays seamless.
Samples StartAtQuietCrossing(const Samples& loop, double search_seconds);

}  // namespace soundgen
