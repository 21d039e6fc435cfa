#pragma once

namespace platform {

class TriggerCollider;

/// Implemented by components that want to hear of trigger contacts of their object's colliders.
/// The trigger world calls these after the Box2D step of a fixed step, on every active and
/// enabled listener of both objects; `other` is the collider of the other object.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  /// The colliders began to touch in this fixed step.
  virtual void OnContactEntered(TriggerCollider& /*other*/) {}
  /// Once per later fixed step while they still touch.
  virtual void OnContactStaying(TriggerCollider& /*other*/) {}
  /// They stopped touching: they moved apart, or the other collider was disabled, its object
  /// deactivated or destroyed, or its body stopped being simulated.
  virtual void OnContactLeft(TriggerCollider& /*other*/) {}
};

}  // namespace platform
