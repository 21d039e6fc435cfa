#pragma once

#include <vector>

#include "platform/draw/draw_backend.h"
#include "platform/draw/pixel_box.h"

namespace platform {

/// The pixels a rectangle may touch, turned or not, in a target's pixels counted from its top
/// (y down) for a screen of the given height, with `spare` pixels more on every side for the
/// target's rounding and smoothing.
PixelBox PixelsAround(const ScreenRect& rect, float screenHeight, int spare);

/// The same for a line through the points, `width` pixels wide.
PixelBox PixelsAround(const std::vector<Vec2>& points, float width, float screenHeight, int spare);

/// A screen rectangle (y up) as the pixels it touches, counted from the top.
PixelBox PixelsAround(const Rect& rect, float screenHeight, int spare);

}  // namespace platform
