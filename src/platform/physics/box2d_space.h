#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/trigger_shape.h"

namespace platform {

/// A shape placed in world units: the body at `position` turned by `angle` radians, the shape
/// around `center` in the body's frame (already scaled).
struct PlacedShape {
  TriggerShape::Kind kind = TriggerShape::Kind::Box;
  Vec2 position;
  float angle = 0;
  Vec2 center;
  Vec2 halfSize;
  float radius = 0;
  bool moving = false;
  friend bool operator==(const PlacedShape&, const PlacedShape&) = default;
};

/// The Box2D side of the trigger world: one sensor body per shape, placed by the caller before
/// every step. Box2D only lets a pair touch when at least one of them is moving.
class Box2dSpace {
 public:
  using Id = std::uint64_t;
  using Pair = std::pair<Id, Id>;

  Box2dSpace();
  ~Box2dSpace();
  Box2dSpace(const Box2dSpace&) = delete;
  Box2dSpace& operator=(const Box2dSpace&) = delete;

  /// Adds the shape or moves it to its new placement. Not during Step.
  void Place(Id id, const PlacedShape& shape);
  /// Takes the shape out; its contacts are gone after the next step. Unknown ids are ignored.
  void Remove(Id id);
  /// Steps Box2D and returns the pairs that touch after it, lower id first, in increasing order.
  std::vector<Pair> Step(float seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
