#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

/// How much of an image is drawn.
enum class FillShape {
  None,        // the whole image
  Horizontal,  // a strip from the left (origin 0) or the right (origin 1)
  Vertical,    // a strip from the bottom (origin 0) or the top (origin 1)
  Radial,      // a pie about the centre, from the bottom (origin 0), right (1), top (2), left (3)
};

/// The part of an image a fill shows.
struct ImageFill {
  FillShape method = FillShape::None;
  int origin = 0;
  /// 0..1, the share shown.
  float amount = 1;
  /// Radial fills only: the pie grows clockwise (as seen on the screen) from its origin.
  bool clockwise = true;
};

/// The shown part as a polygon in the image's unit square ((0, 0) lower left, (1, 1) upper
/// right), counter-clockwise. A radial fill is a fan around its first point, the centre. Empty
/// when nothing is shown.
std::vector<Vec2> FillPolygon(const ImageFill& fill);

}  // namespace platform
