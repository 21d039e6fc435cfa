#pragma once

#include "platform/core/math.h"

namespace platform {

class ScreenObject;

/// Where to put a pointer to touch the object, in screen pixels: the centre of its layout
/// rectangle, or the screen point of its world position when it has none. Runs the layout
/// pass first, so it is valid between frames; for a script's `tap PATH`.
Vec2 ScreenCenterOf(const ScreenObject& object);

}  // namespace platform
