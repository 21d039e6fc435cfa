#pragma once

#include "platform/content/component_type.h"
#include "platform/core/component.h"
#include "platform/core/game_event.h"

namespace bistro {

/// How a draggable item drives the condition of the target it touches.
enum class EEffectTriggerEnum {
  /// One step when the item enters the target.
  OnTriggerEnter = 0,
  /// One step per fixed step while the item stays on the target.
  OnTriggerStay = 1,
  /// One step per fixed step in which the finger moves while the item is on the target.
  OnRub = 2,
};

/// The outcome of a time-window target so far.
enum class ETargetDoneGood { UnderDone = 0, DoneGood = 1, OverDone = 2 };

/// A drop target's rule for when it is done with the item touching it. The item calls the
/// steps; the condition never knows the item and tells it through `event_TargetDone`.
class TargetConditionBase : public platform::Component {
 public:
  /// Whether a done target counts towards the item's `targetsToBeDone`.
  bool countTarget = true;
  EEffectTriggerEnum effectTriggerEnum = EEffectTriggerEnum::OnTriggerEnter;
  /// Raised when the target is done; the item adds and removes its listener here.
  platform::GameEvent event_TargetDone;

  /// One step of the condition.
  virtual void TargetCondition() = 0;
  /// The target's effects; the item never calls it, every condition only logs here.
  virtual void TargetEffects_Start();
  /// The item has left the target.
  virtual void TargetEffects_Stop();

 protected:
  /// Raises the start error of the conditions that count time, when authored OnTriggerEnter.
  void RequireHeldOrRubbed() const;
};

/// The fields every target condition's content declares.
template <class T>
void DescribeTargetCondition(platform::ComponentDescription<T>& type) {
  type.Field("countTarget", &TargetConditionBase::countTarget)
      .Field("effectTriggerEnum", &TargetConditionBase::effectTriggerEnum,
             platform::EnumNames<EEffectTriggerEnum>{
                 {"OnTriggerEnter", EEffectTriggerEnum::OnTriggerEnter},
                 {"OnTriggerStay", EEffectTriggerEnum::OnTriggerStay},
                 {"OnRub", EEffectTriggerEnum::OnRub}})
      .Field("event_TargetDone", &TargetConditionBase::event_TargetDone);
}

}  // namespace bistro
