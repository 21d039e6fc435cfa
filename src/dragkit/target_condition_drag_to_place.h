#pragma once

#include "dragkit/target_condition_base.h"

namespace bistro {

/// Done as soon as the item touches the target: one step on entry, whatever was authored.
class TargetCondition_DragToPlace
    : public platform::ComponentOf<TargetCondition_DragToPlace, TargetConditionBase> {
 public:
  void TargetCondition() override;

 protected:
  void OnStart() override;
};

}  // namespace bistro
