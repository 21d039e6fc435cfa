/*
 * Registers TriggerBody as a component type and exposes its `simulated` flag as a named field.
 */
#include "platform/physics/trigger_body.h"

#include "platform/content/component_type.h"

namespace platform {

const ComponentType<TriggerBody> kTriggerBodyType("TriggerBody", [](auto& type) {
  type.Field("simulated", &TriggerBody::simulated);
});

}  // namespace platform
