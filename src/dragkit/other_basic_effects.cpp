/*
 * Runs small effects that content events trigger on the component's own object. Both fades share
 * one path: StartFade stops the object's running fades, sets the starting colour and shows the
 * object, and then a routine moves the alpha once per fixed step. The animation effects need a
 * controller on the object and throw an authoring error without one.
 */
#include "dragkit/other_basic_effects.h"

#include "dragkit/authoring_error.h"
#include "dragkit/effect_names.h"
#include "dragkit/item_drag.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/component_type.h"
#include "platform/physics/trigger_body.h"
#include "platform/physics/trigger_collider.h"
#include "platform/run/game_run.h"

namespace bistro {

const platform::ComponentType<OtherBasicEffects> kOtherBasicEffectsType(
    "OtherBasicEffects", [](auto& type) {
      using T = OtherBasicEffects;
      type.Operation("Effect_Destroy", &T::Effect_Destroy)
          .Operation("Effect_EnableDragableItem", &T::Effect_EnableDragableItem)
          .Operation("Effect_PlayAnimation", &T::Effect_PlayAnimation)
          .Operation("IncreaseAnimatorCounter", &T::IncreaseAnimatorCounter)
          .Operation("Effect_SoftAppear", &T::Effect_SoftAppear)
          .Operation("Effect_SoftDisappear", &T::Effect_SoftDisappear);
    });

namespace {

platform::AnimationController& OwnController(const platform::ScreenObject& object) {
  auto* controller = object.Find<platform::AnimationController>();
  if (!controller) {
    throw AuthoringError("OtherBasicEffects on \"" + object.name() +
                         "\" has no animation controller on its object!");
  }
  return *controller;
}

}  // namespace

void OtherBasicEffects::Effect_Destroy() {
  platform::Destroy(object());
}

// The object's own collider and body are switched even when it carries no ItemDrag; the targets
// are reachable only through the item, so they are skipped then. Empty target references are
// passed over.
void OtherBasicEffects::Effect_EnableDragableItem(bool enabled) {
  auto* item = object().Find<ItemDrag>();
  if (item) item->isDraggable = enabled;
  if (auto* collider = object().Find<platform::TriggerCollider>()) collider->SetEnabled(enabled);
  if (auto* body = object().Find<platform::TriggerBody>()) body->simulated = enabled;
  if (!item) return;
  for (const auto& target : item->targets) {
    if (target) target->SetEnabled(enabled);
  }
}

void OtherBasicEffects::Effect_PlayAnimation(const std::string& animStateName) {
  OwnController(object()).PlayState(animStateName);
}

void OtherBasicEffects::IncreaseAnimatorCounter() {
  platform::AnimationController& controller = OwnController(object());
  // Counts on from the controller's own value rather than from tempAnimCounter, so a change made
  // elsewhere is kept: a parameter at 4 becomes 5.
  tempAnimCounter = controller.IntParameter(kCounterParameter) + 1;
  controller.SetIntParameter(kCounterParameter, tempAnimCounter);
}

void OtherBasicEffects::Effect_SoftAppear(float ammount) {
  StartFade(0, ammount);
  fade_ = StartRoutine(CSoftAppear());
}

void OtherBasicEffects::Effect_SoftDisappear(float ammount) {
  StartFade(1, ammount);
  fade_ = StartRoutine(CSoftDissapear());
}

void OtherBasicEffects::StartFade(float alpha, float ammount) {
  // Must come before the colour is set, or a fade still running would go on changing the alpha
  // beside the new one.
  StopFadesOfObject();
  tmpImage = object().Find<platform::Image>();
  if (!tmpImage) throw AuthoringError(kNoImageMessage);
  tmpImage->color = {1, 1, 1, alpha};
  tmpColor = {0, 0, 0, ammount};
  object().SetActiveFlag(true);
}

// Looks through every component of the object because each one keeps only its own routine id,
// while they all fade the same image.
void OtherBasicEffects::StopFadesOfObject() {
  for (const auto& component : object().components()) {
    if (auto* effects = dynamic_cast<OtherBasicEffects*>(component.get())) {
      effects->StopRoutine(effects->fade_);
      effects->fade_ = 0;
    }
  }
}

platform::Routine OtherBasicEffects::CSoftAppear() {
  co_await platform::EndOfFrame();
  // With a step of 0.25 the alpha goes 0, 0.25, 0.5, 0.75, 1 and the loop ends. The step must be
  // positive to get there. The image is checked again on each pass since it may be gone after a
  // wait.
  while (tmpImage && tmpImage->color.a < 1) {
    tmpImage->color.a += tmpColor.a;
    co_await platform::NextFixedStep();
  }
}

platform::Routine OtherBasicEffects::CSoftDissapear() {
  co_await platform::EndOfFrame();
  while (tmpImage && tmpImage->color.a > 0) {
    tmpImage->color.a -= tmpColor.a;
    co_await platform::NextFixedStep();
  }
  object().SetActiveFlag(false);
  // Restored only after the object is hidden, so the opaque picture does not flash up at the end
  // of the fade.
  if (tmpImage) tmpImage->color = {1, 1, 1, 1};
}

}  // namespace bistro
