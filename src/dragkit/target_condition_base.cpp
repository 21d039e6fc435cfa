/*
 * Supplies the log-only default effects of a target and the start check shared by the conditions
 * that count time.
 */
#include "dragkit/target_condition_base.h"

#include "dragkit/authoring_error.h"
#include "platform/log/debug_log.h"

namespace bistro {

void TargetConditionBase::TargetEffects_Start() {
  platform::DebugLog::Info("TargetEffects_Start");
}

void TargetConditionBase::TargetEffects_Stop() {
  platform::DebugLog::Info("TargetEffects_Stop");
}

// Entry gives a single step per contact, too little for a timer that grows by one fixed step at a
// time.
void TargetConditionBase::RequireHeldOrRubbed() const {
  if (effectTriggerEnum == EEffectTriggerEnum::OnTriggerEnter) {
    throw AuthoringError(kEnterTriggerForTimeMessage);
  }
}

}  // namespace bistro
