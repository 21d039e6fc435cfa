#pragma once

#include "platform/core/math.h"

namespace platform {

/// The outline of a trigger collider in its object's local units, before scale.
struct TriggerShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 size{1, 1};      // a box's width and height
  float radius = 0.5f;  // a circle's radius
  Vec2 offset;          // the centre, relative to the object
};

}  // namespace platform
