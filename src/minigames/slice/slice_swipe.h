#pragma once

#include "platform/core/math.h"

namespace bistro {

// How a swipe across a cut line is measured. Positions are world positions; a line's ends are
// its first two children.

/// 1 when the press is nearer the line's first end (or as near as to the second), else 2.
int StartPointIndex(platform::Vec3 press, platform::Vec3 point1, platform::Vec3 point2);

/// A line counts as rotated unless the z angle of its world rotation (0..360), cut to a whole
/// degree, is 0.
bool IsRotated(float zDegrees);

/// The ends of a swipe and of the line it crosses, the line's end nearest the press first.
struct SwipeAcross {
  platform::Vec3 press;
  platform::Vec3 release;
  platform::Vec3 lineStart;
  platform::Vec3 lineEnd;
  bool rotated = false;
};

/// The swipe's error: how far the press is from the line's start plus how far the release is
/// from its end, in the plane. An error above `threshold` is forgiven to kSwipeLeniency when the
/// swipe starts on the line's level at its start and runs far enough along the line's axis.
float SwipeError(const SwipeAcross& swipe, float threshold);

/// What a forgiven swipe's error counts as.
inline constexpr float kSwipeLeniency = 0.5f;

}  // namespace bistro
