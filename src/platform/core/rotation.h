#pragma once

#include "platform/core/math.h"

namespace platform {

/// A 3 × 3 rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Rotation {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Rotation FromEuler(Vec3 degrees);
  /// Euler angles of this rotation, each in 0..360.
  Vec3 ToEuler() const;
  Rotation Then(const Rotation& outer) const;
  Rotation Inverse() const;
  Vec3 Apply(Vec3 v) const;
};

/// An angle in degrees brought into 0..360.
float WrapDegrees(float degrees);

}  // namespace platform
