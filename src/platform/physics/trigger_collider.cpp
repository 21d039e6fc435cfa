/*
 * Registers the two trigger shapes as component types and ties each collider's life to the current
 * TriggerWorld: creation joins it and keeps the id it hands out, destruction leaves it again.
 */
#include "platform/physics/trigger_collider.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/physics/trigger_body.h"
#include "platform/physics/trigger_world.h"

namespace platform {

const ComponentType<BoxTrigger> kBoxTriggerType("BoxTrigger", [](auto& type) {
  type.Field("size", &BoxTrigger::size).Field("offset", &BoxTrigger::offset);
});
const ComponentType<CircleTrigger> kCircleTriggerType("CircleTrigger", [](auto& type) {
  type.Field("radius", &CircleTrigger::radius).Field("offset", &CircleTrigger::offset);
});

bool TriggerCollider::CanTouch() const {
  if (!IsActiveAndEnabled()) return false;
  const TriggerBody* body = object().Find<TriggerBody>();
  // Without a body the collider is static, yet it can still touch moving ones.
  return !body || body->simulated;
}

void TriggerCollider::OnCreate() {
  id_ = TriggerWorld::Current().Add(*this);
}

void TriggerCollider::OnDestroy() {
  TriggerWorld::Current().Remove(*this);
}

}  // namespace platform
