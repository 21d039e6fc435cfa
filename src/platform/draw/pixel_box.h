#pragma once

#include <algorithm>

namespace platform {

/// A box of whole pixels of a drawing target, from its lower corner (`x0`, `y0`) up to but not
/// including its upper one; which way y runs is the target's own. Empty when it holds no pixel.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool Overlaps(const PixelBox& other) const {
    return !empty() && !other.empty() && x0 < other.x1 && other.x0 < x1 && y0 < other.y1 &&
           other.y0 < y1;
  }
  bool Holds(const PixelBox& other) const {
    return other.empty() || (x0 <= other.x0 && y0 <= other.y0 && other.x1 <= x1 && other.y1 <= y1);
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// The smallest box holding both; an empty one adds nothing.
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

/// The pixels in both; empty where they do not meet.
inline PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
  const PixelBox both{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                      std::min(a.y1, b.y1)};
  return both.empty() ? PixelBox{} : both;
}

}  // namespace platform
