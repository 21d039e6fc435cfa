#pragma once

#include "platform/core/math.h"

namespace platform {

class ScreenObject;

/// Where to put a pointer to touch the object, in screen pixels: the centre of its layout
/// rectangle, or the screen point of its world position when it has none; for a script's
/// `tap PATH`. Called between frames, it runs the layout pass first, as the next frame's Input
/// stage will before it hit-tests the events fed for this point, so both see the same
/// placements (a row removed at the end of the last frame has already left its list).
Vec2 ScreenCenterOf(const ScreenObject& object);

}  // namespace platform
