/*
 * Lets content events step an integer parameter of an animation controller up or down. OnStart
 * settles which controller is used, preferring the authored one, and both operations go through
 * StepCounter, which reads the parameter and writes back the sum.
 */
#include "dragkit/basic_effects_animator_state_manager.h"

#include "dragkit/authoring_error.h"
#include "dragkit/effect_names.h"
#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<BasicEffects_AnimatorStateManager>
    kBasicEffectsAnimatorStateManagerType("BasicEffects_AnimatorStateManager", [](auto& type) {
      using T = BasicEffects_AnimatorStateManager;
      type.Field("anim", &T::anim)
          .Operation("Effect_IncreaseStateCounter", &T::Effect_IncreaseStateCounter)
          .Operation("Effect_DecreaseStateCounter", &T::Effect_DecreaseStateCounter);
    });

void BasicEffects_AnimatorStateManager::OnStart() {
  if (!anim) anim = object().Find<platform::AnimationController>();
  if (!anim) throw AuthoringError(kNoAnimationControllerMessage);
}

void BasicEffects_AnimatorStateManager::Effect_IncreaseStateCounter() {
  StepCounter(1);
}

void BasicEffects_AnimatorStateManager::Effect_DecreaseStateCounter() {
  StepCounter(-1);
}

void BasicEffects_AnimatorStateManager::StepCounter(int step) {
  // Without a controller the step does nothing, as when an event arrives after OnStart found none.
  if (anim) anim->SetIntParameter(kCounterParameter, anim->IntParameter(kCounterParameter) + step);
}

}  // namespace bistro
