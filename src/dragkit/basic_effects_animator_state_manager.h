#pragma once

#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace bistro {

/// Steps the integer parameter "Counter" of an animation controller, for content events.
class BasicEffects_AnimatorStateManager
    : public platform::ComponentOf<BasicEffects_AnimatorStateManager> {
 public:
  /// The controller to drive; empty for the one on the same object.
  platform::Ref<platform::AnimationController> anim;

  void Effect_IncreaseStateCounter();
  /// No lower bound.
  void Effect_DecreaseStateCounter();

 protected:
  void OnStart() override;

 private:
  void StepCounter(int step);
};

}  // namespace bistro
