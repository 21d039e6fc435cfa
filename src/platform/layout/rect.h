#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/math.h"

namespace platform {

/// An axis-aligned rectangle: the corner with the smallest coordinates and a size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 size() const { return {width, height}; }
  /// Inclusive of the edges, so a point on a shared edge belongs to both rectangles.
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inside the edges of a rectangle, in its units: a layout group's padding, a layout
/// rectangle's margins. Negative values reach outside.
struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// The overlap of two rectangles; empty (zero size) where they do not meet.
inline Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 max{std::max(min.x, std::min(a.max().x, b.max().x)),
                 std::max(min.y, std::min(a.max().y, b.max().y))};
  return Rect::FromMinMax(min, max);
}

inline std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  return a ? Intersect(*a, b) : b;
}

}  // namespace platform
