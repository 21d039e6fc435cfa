#include "platform/draw/image_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

std::vector<Vec2> Box(Vec2 min, Vec2 max) {
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

/// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the unit square.
Vec2 Edge(float degrees) {
  const Vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
  const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return {0.5f + d.x * t, 0.5f + d.y * t};
}

std::vector<Vec2> Pie(const ImageFill& fill, float amount) {
  static constexpr float kStart[] = {270, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(fill.origin, 0, 3)];
  const float sweep = amount * 360.0f;
  // Walk counter-clockwise from `from` to `to`, so the polygon keeps one winding.
  const float from = fill.clockwise ? start - sweep : start;
  const float to = from + sweep;
  std::vector<Vec2> points{{0.5f, 0.5f}, Edge(from)};
  for (float corner = std::floor((from - 45) / 90) * 90 + 45; corner < to; corner += 90) {
    if (corner > from) points.push_back(Edge(corner));
  }
  points.push_back(Edge(to));
  return points;
}

}  // namespace

std::vector<Vec2> FillPolygon(const ImageFill& fill) {
  const float a = std::clamp(fill.amount, 0.0f, 1.0f);
  if (fill.method == FillShape::None) return Box({0, 0}, {1, 1});
  if (a <= 0) return {};
  const bool fromFar = fill.origin == 1;
  switch (fill.method) {
    case FillShape::Horizontal:
      return fromFar ? Box({1 - a, 0}, {1, 1}) : Box({0, 0}, {a, 1});
    case FillShape::Vertical:
      return fromFar ? Box({0, 1 - a}, {1, 1}) : Box({0, 0}, {1, a});
    case FillShape::Radial:
      return Pie(fill, a);
    case FillShape::None:
      break;
  }
  return {};
}

}  // namespace platform
