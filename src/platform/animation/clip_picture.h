#pragma once

#include "platform/animation/clip_definition.h"

namespace platform {

class ScreenObject;

/// Writes what the clip shows at `clipTime` onto the animated object and the objects its
/// tracks name below it. Tracks whose target is missing are skipped.
void ShowClipPicture(ScreenObject& animated, const ClipDefinition& clip, float clipTime);

}  // namespace platform
