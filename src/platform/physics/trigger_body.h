#pragma once

#include "platform/core/component.h"

namespace platform {

/// Makes the trigger colliders on its object moving ones. Colliders without a body are static,
/// and two static colliders never touch. While `simulated` is off the object's colliders touch
/// nothing, and their contacts end at the next fixed step.
class TriggerBody : public ComponentOf<TriggerBody> {
 public:
  bool simulated = true;
};

}  // namespace platform
