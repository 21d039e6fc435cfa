#pragma once

#include "platform/core/math.h"

namespace platform {

/// Where something sits inside a rectangle: a text in its box, a layout group's children in the
/// group.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The alignment as fractions of the free space: x 0 left, 0.5 centre, 1 right; y 0 bottom,
/// 0.5 middle, 1 top.
constexpr Vec2 AlignmentFractions(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace platform
