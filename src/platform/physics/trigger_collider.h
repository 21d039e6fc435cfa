#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics/trigger_shape.h"

namespace platform {

/// A 2D trigger area that follows its object's world placement (position, rotation about z and
/// scale, in world units). It touches others while it is active and enabled and its object's
/// TriggerBody, if any, is simulated; the contacts it makes go to the TriggerListener
/// components of both objects. Disabling it, deactivating its object or stopping its body ends
/// its contacts at the next fixed step; destroying it ends them at once.
class TriggerCollider : public Component {
 public:
  using Id = std::uint64_t;

  /// The centre of the shape relative to the object, in its local units.
  Vec2 offset;

  /// The outline, in the object's local units.
  virtual TriggerShape shape() const = 0;
  /// Whether the collider can touch others now.
  bool CanTouch() const;

 protected:
  // Joining and leaving the world; final so a derived collider cannot skip them.
  void OnCreate() final;
  void OnDestroy() final;

 private:
  friend class TriggerWorld;
  Id id_ = 0;  // given by the world when the collider is created
};

/// A rectangle centred on the object (plus offset).
class BoxTrigger : public ComponentOf<BoxTrigger, TriggerCollider> {
 public:
  Vec2 size{1, 1};
  TriggerShape shape() const override { return {TriggerShape::Kind::Box, size, 0, offset}; }
};

/// A circle centred on the object (plus offset); the larger of the x and y scales applies.
class CircleTrigger : public ComponentOf<CircleTrigger, TriggerCollider> {
 public:
  float radius = 0.5f;
  TriggerShape shape() const override { return {TriggerShape::Kind::Circle, {}, radius, offset}; }
};

}  // namespace platform
