/*
 * Turns rectangles and lines given with y up into boxes of whole pixels with y down. Each overload
 * works out its outermost edges, flips y with the screen height and leaves the outward rounding
 * and the margin to Spare.
 */
#include "platform/draw/pixel_extent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kFarthest = 1e7f;  // beyond any screen; keeps huge or broken values in an int

int Edge(float at) {
  // The clamp comes before the cast because converting a float beyond int's range is undefined; it
  // would let NaN through, so Spare turns that away first.
  return static_cast<int>(std::clamp(at, -kFarthest, kFarthest));
}

// The box from the low to the high corner and `spare` pixels around; empty when a corner is
// not a number.
PixelBox Spare(float x0, float y0, float x1, float y1, int spare) {
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return {};
  return {Edge(std::floor(x0)) - spare, Edge(std::floor(y0)) - spare, Edge(std::ceil(x1)) + spare,
          Edge(std::ceil(y1)) + spare};
}

}  // namespace

PixelBox PixelsAround(const ScreenRect& rect, float screenHeight, int spare) {
  const float radians = rect.rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  // Half the upright box around the turned rectangle: 100 by 20 turned 90 degrees has c near 0 and
  // s 1, so halfW is 10 and halfH 50.
  const float halfW = (std::abs(rect.size.x) * c + std::abs(rect.size.y) * s) / 2;
  const float halfH = (std::abs(rect.size.x) * s + std::abs(rect.size.y) * c) / 2;
  const float y = screenHeight - rect.center.y;
  return Spare(rect.center.x - halfW, y - halfH, rect.center.x + halfW, y + halfH, spare);
}

PixelBox PixelsAround(const std::vector<Vec2>& points, float width, float screenHeight, int spare) {
  if (points.size() < 2) return {};
  Vec2 low = points.front(), high = points.front();
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const float half = std::abs(width) / 2;
  // Flipping y swaps the ends: with height 100, y from 10 to 30 and width 4, the box runs from 68
  // to 92.
  return Spare(low.x - half, screenHeight - high.y - half, high.x + half,
               screenHeight - low.y + half, spare);
}

PixelBox PixelsAround(const Rect& rect, float screenHeight, int spare) {
  return Spare(rect.x, screenHeight - rect.y - rect.height, rect.x + rect.width,
               screenHeight - rect.y, spare);
}

}  // namespace platform
