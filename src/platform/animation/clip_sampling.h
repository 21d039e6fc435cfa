#pragma once

#include <array>

#include "platform/animation/clip_definition.h"

namespace platform {

/// The time inside the clip shown `stateTime` seconds after its state began: wrapped for a
/// looping clip, held at the end for one that does not loop.
float ClipTimeAt(const ClipDefinition& clip, float stateTime);

/// The track's value at a time inside the clip; before the first key the first key's value,
/// after the last key the last key's. A track without keys gives zeros.
std::array<float, 4> SampleTrack(const ClipTrack& track, float clipTime);

}  // namespace platform
