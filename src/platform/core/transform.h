#pragma once

#include "platform/core/math.h"
#include "platform/core/rotation.h"

namespace platform {

class ScreenObject;

/// Placement of a screen object relative to its parent: position, Euler rotation in degrees
/// (read back in 0..360) and scale. World values compose the parents' placements.
class Transform {
 public:
  explicit Transform(ScreenObject& owner) : owner_(&owner) {}
  /// Copies the placement, not the owner.
  Transform& operator=(const Transform& other);

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  Vec3 localRotationDegrees() const;
  void SetLocalRotationDegrees(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 rotationDegrees() const { return worldRotation().ToEuler(); }
  void SetRotationDegrees(Vec3 worldDegrees);
  /// The product of the scales down to this object (rotation does not skew it).
  Vec3 worldScale() const;

  Rotation worldRotation() const;
  /// A point in this object's local space, in world space.
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

 private:
  const Transform* parentTransform() const;
  /// Writes a value; a change tells the owner (see ScreenObject::MarkTransformChanged).
  void Write(Vec3& value, Vec3 written);

  ScreenObject* owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
