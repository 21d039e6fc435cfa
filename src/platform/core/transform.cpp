/*
 * Converts placements and points between a screen object's local space and the world by recursing
 * through the parent transforms. Only local values are stored, so world values are worked out on
 * each call and follow the parents' moves; every setter and the assignment end in Write, which
 * tells the owner about real changes.
 */
#include "platform/core/transform.h"

#include "platform/core/screen_object.h"

namespace platform {
namespace {

Vec3 Scaled(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A zero scale flattens its axis, so the lost coordinate comes back as 0 instead of an infinity or
// NaN.
float SafeDivide(float a, float b) {
  return b == 0 ? 0 : a / b;
}

}  // namespace

Transform& Transform::operator=(const Transform& other) {
  Write(localPosition_, other.localPosition_);
  Write(localEuler_, other.localEuler_);
  Write(localScale_, other.localScale_);
  return *this;
}

void Transform::Write(Vec3& value, Vec3 written) {
  if (value == written) return;
  value = written;
  owner_->MarkTransformChanged();
}

void Transform::SetLocalPosition(Vec3 position) {
  Write(localPosition_, position);
}

void Transform::SetLocalRotationDegrees(Vec3 degrees) {
  Write(localEuler_, degrees);
}

void Transform::SetLocalScale(Vec3 scale) {
  Write(localScale_, scale);
}

Vec3 Transform::localRotationDegrees() const {
  return {WrapDegrees(localEuler_.x), WrapDegrees(localEuler_.y), WrapDegrees(localEuler_.z)};
}

const Transform* Transform::parentTransform() const {
  const ScreenObject* parent = owner_->parent();
  return parent ? &parent->transform() : nullptr;
}

Vec3 Transform::LocalToWorld(Vec3 local) const {
  // Scale comes first, then rotation, then the move: with position x 10, scale 2 and no rotation,
  // local x 1 becomes 12 in the parent.
  const Vec3 inParent =
      localPosition_ + Rotation::FromEuler(localEuler_).Apply(Scaled(local, localScale_));
  const Transform* parent = parentTransform();
  return parent ? parent->LocalToWorld(inParent) : inParent;
}

Vec3 Transform::WorldToLocal(Vec3 world) const {
  const Transform* parent = parentTransform();
  // Undoes LocalToWorld from the outermost parent inwards: 12 in the parent gives (12 - 10) / 2 =
  // 1.
  const Vec3 inParent = parent ? parent->WorldToLocal(world) : world;
  const Vec3 unrotated =
      Rotation::FromEuler(localEuler_).Inverse().Apply(inParent - localPosition_);
  return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
          SafeDivide(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
  const Transform* parent = parentTransform();
  return parent ? parent->LocalToWorld(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* parent = parentTransform();
  Write(localPosition_, parent ? parent->WorldToLocal(world) : world);
}

Rotation Transform::worldRotation() const {
  const Rotation local = Rotation::FromEuler(localEuler_);
  const Transform* parent = parentTransform();
  return parent ? local.Then(parent->worldRotation()) : local;
}

void Transform::SetRotationDegrees(Vec3 worldDegrees) {
  const Transform* parent = parentTransform();
  const Rotation world = Rotation::FromEuler(worldDegrees);
  // Solves local.Then(parent) = world for the local rotation. Without a parent the degrees are
  // stored as given, unwrapped.
  Write(localEuler_,
        parent ? world.Then(parent->worldRotation().Inverse()).ToEuler() : worldDegrees);
}

Vec3 Transform::worldScale() const {
  const Transform* parent = parentTransform();
  return parent ? Scaled(parent->worldScale(), localScale_) : localScale_;
}

}  // namespace platform
