/*
 * Builds rotation matrices from Euler degrees, reads the angles back, and combines, inverts and
 * applies them. Vectors are columns, so in a product the right factor acts first; FromEuler writes
 * out Ry · Rx · Rz on that basis and Then depends on it too.
 */
#include "platform/core/rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

Rotation Multiply(const Rotation& a, const Rotation& b) {
  Rotation r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    }
  }
  return r;
}

}  // namespace

// fmod keeps the sign of its input, so -90 stays -90 and gains a turn to become 270, while 725
// becomes 5.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Tiny negative angles wrap to 360 in float; keep the range half-open.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

Rotation Rotation::FromEuler(Vec3 degrees) {
  const float cx = std::cos(degrees.x * kRadians), sx = std::sin(degrees.x * kRadians);
  const float cy = std::cos(degrees.y * kRadians), sy = std::sin(degrees.y * kRadians);
  const float cz = std::cos(degrees.z * kRadians), sz = std::sin(degrees.z * kRadians);
  Rotation r;
  r.m[0][0] = cy * cz + sy * sx * sz;
  r.m[0][1] = -cy * sz + sy * sx * cz;
  r.m[0][2] = sy * cx;
  r.m[1][0] = cx * sz;
  r.m[1][1] = cx * cz;
  r.m[1][2] = -sx;
  r.m[2][0] = -sy * cz + cy * sx * sz;
  r.m[2][1] = sy * sz + cy * sx * cz;
  r.m[2][2] = cy * cx;
  return r;
}

Vec3 Rotation::ToEuler() const {
  // Rounding can push the entry just past 1, where asin would return NaN.
  const float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y = 0;
  float z = 0;
  // Near x = ±90 the y and z turns share one axis and both atan2 inputs for z approach 0. The
  // other branch leaves z at 0 and gives y the whole turn: (90, 50, 20) reads back as (90, 30, 0).
  if (std::abs(sx) < 0.9999f) {
    z = std::atan2(m[1][0], m[1][1]);
    y = std::atan2(m[0][2], m[2][2]);
  } else {
    y = std::atan2(-m[2][0], m[0][0]);
  }
  return {WrapDegrees(x / kRadians), WrapDegrees(y / kRadians), WrapDegrees(z / kRadians)};
}

Rotation Rotation::Then(const Rotation& outer) const {
  return Multiply(outer, *this);
}

// The transpose is the inverse only while rows stay perpendicular and of unit length, as FromEuler
// and Then keep them up to rounding.
Rotation Rotation::Inverse() const {
  Rotation r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  }
  return r;
}

Vec3 Rotation::Apply(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace platform
