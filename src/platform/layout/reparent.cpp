/*
 * Moves an object under a new parent by recording its world placement, switching parents and
 * writing the placement back.
 */
#include "platform/layout/reparent.h"

#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"

namespace platform {
namespace {

float SafeDivide(float a, float b) {
  return b == 0 ? 0 : a / b;
}

}  // namespace

void SetParentKeepingWorldPlacement(ScreenObject& object, ScreenObject& parent) {
  Transform& transform = object.transform();
  // Read before SetParent, which keeps the local values and so can change the world ones.
  const Vec3 position = transform.position();
  const Vec3 rotation = transform.rotationDegrees();
  const Vec3 scale = transform.worldScale();
  object.SetParent(parent);
  if (object.parent() != &parent) return;  // refused; SetParent has said why
  if (LayoutRect* rect = LayoutRect::Of(object)) rect->Realign();
  // Local scale is world scale over the parent's: 2 under a parent of 4 becomes 0.5. A parent axis
  // of 0 gives 0 instead of a division by zero.
  const Vec3 parentScale = parent.transform().worldScale();
  transform.SetLocalScale({SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                           SafeDivide(scale.z, parentScale.z)});
  transform.SetRotationDegrees(rotation);
  transform.SetPosition(position);
}

}  // namespace platform
