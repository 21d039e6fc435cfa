#pragma once

#include "platform/core/math.h"

namespace platform {

class ScreenObject;

/// The topmost object that takes touches at a screen point (inside its rectangle and inside the
/// masks above it): one with a visible graphic that catches touches, or a scroll view
/// (TouchAreasInDrawOrder); nullptr if none. Topmost is the reverse of the drawing order: the
/// higher canvas draw order first, then later in tree order.
ScreenObject* HitTest(Vec2 screen);

}  // namespace platform
