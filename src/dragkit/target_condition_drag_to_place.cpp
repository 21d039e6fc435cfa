/*
 * Finishes a target on any step it receives; no flag guards the event, so the start forces the
 * entry trigger, which gives one step per contact.
 */
#include "dragkit/target_condition_drag_to_place.h"

namespace bistro {

const platform::ComponentType<TargetCondition_DragToPlace> kTargetConditionDragToPlaceType(
    "TargetCondition_DragToPlace", [](auto& type) { DescribeTargetCondition(type); });

void TargetCondition_DragToPlace::OnStart() {
  effectTriggerEnum = EEffectTriggerEnum::OnTriggerEnter;
}

void TargetCondition_DragToPlace::TargetCondition() {
  event_TargetDone.Invoke();
}

}  // namespace bistro
