#pragma once

#include "platform/core/math.h"

namespace platform {

class ScreenObject;

/// The object of the topmost visible graphic that catches touches at a screen point (inside
/// its rectangle and inside the masks above it), or nullptr. Topmost is the reverse of the
/// drawing order: the higher canvas draw order first, then later in tree order.
ScreenObject* HitTest(Vec2 screen);

}  // namespace platform
