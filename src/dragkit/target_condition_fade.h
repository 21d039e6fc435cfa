#pragma once

#include "dragkit/target_condition_base.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace bistro {

/// A target whose own image fades by `fadeAmount` thousandths of alpha per step. The step that
/// finds the fade complete makes the target done: it turns its collider off (so the item stops
/// touching it) and raises `event_TargetDone`, once. Any trigger kind drives it.
class FadingTargetCondition : public TargetConditionBase {
 public:
  /// Alpha changed per step, in thousandths.
  float fadeAmount = 0;
  /// The image on the target's own object, taken when the condition starts.
  platform::Ref<platform::Image> targetImage;
  bool targetDone = false;

  void TargetCondition() override;

 protected:
  void OnStart() override;
  /// +1 for a fade in, −1 for a fade out.
  virtual float direction() const = 0;

 private:
  bool FadeComplete(float alpha) const;
  void FinishFade(float alpha);
};

/// Fades its image in, from the alpha it has up to 1.
class TargetCondition_FadeIn
    : public platform::ComponentOf<TargetCondition_FadeIn, FadingTargetCondition> {
 protected:
  float direction() const override { return 1; }
};

/// Fades its image out, from the alpha it has down to 0.
class TargetCondition_FadeOut
    : public platform::ComponentOf<TargetCondition_FadeOut, FadingTargetCondition> {
 protected:
  float direction() const override { return -1; }
};

}  // namespace bistro
