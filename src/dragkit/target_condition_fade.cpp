/*
 * Fades a target's own image step by step and reports the target done when the alpha reaches its
 * limit. Both directions share the code here and differ only in the sign that direction() returns.
 */
#include "dragkit/target_condition_fade.h"

#include "dragkit/authoring_error.h"
#include "dragkit/log_text.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_collider.h"

namespace bistro {

namespace {

template <class T>
void DescribeFade(platform::ComponentDescription<T>& type) {
  DescribeTargetCondition(type);
  type.Field("fadeAmount", &FadingTargetCondition::fadeAmount);
}

}  // namespace

const platform::ComponentType<TargetCondition_FadeIn> kTargetConditionFadeInType(
    "TargetCondition_FadeIn", [](auto& type) { DescribeFade(type); });
const platform::ComponentType<TargetCondition_FadeOut> kTargetConditionFadeOutType(
    "TargetCondition_FadeOut", [](auto& type) { DescribeFade(type); });

void FadingTargetCondition::OnStart() {
  targetImage = object().Find<platform::Image>();
  if (!targetImage) throw AuthoringError(kNoImageMessage);
}

void FadingTargetCondition::TargetCondition() {
  if (targetDone || !targetImage) return;
  platform::Color& color = targetImage->color;
  // Checked before the alpha changes, so the target is done one step after the limit is reached,
  // and an image that starts at its limit finishes on the first step.
  if (FadeComplete(color.a)) {
    FinishFade(color.a);
    return;
  }
  // A fadeAmount of 20 changes the alpha by 0.02, so a full fade takes about 50 steps.
  color.a += direction() * fadeAmount / 1000;
}

bool FadingTargetCondition::FadeComplete(float alpha) const {
  return direction() > 0 ? alpha >= 1 : alpha <= 0;
}

void FadingTargetCondition::FinishFade(float alpha) {
  platform::DebugLog::Info("Aplha limit reached: " + LogNumber(alpha));
  // Set before the collider and the event, so a step arriving during either one returns early.
  targetDone = true;
  if (auto* collider = object().Find<platform::TriggerCollider>()) collider->SetEnabled(false);
  event_TargetDone.Invoke();
}

}  // namespace bistro
