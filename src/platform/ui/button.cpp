/*
 * Turns pointer presses into two effects on the button's object, a tint and a sinking scale. The
 * pointer handlers set pressed_ and re-tint at once, while OnUpdate eases depth_ toward that state
 * over several frames and picks up changes made directly to the fields. Activation and
 * deactivation both drop the press and restore the scale in one step.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<Button> kButtonType("Button", [](auto& type) {
  type.Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("tintedGraphic", &Button::tintedGraphic)
      .Field("idleTint", &Button::idleTint)
      .Field("pressedTint", &Button::pressedTint)
      .Field("disabledTint", &Button::disabledTint)
      .Field("pressedScale", &Button::pressedScale)
      .Field("pressSeconds", &Button::pressSeconds);
});

Graphic* Button::LookTarget() const {
  if (tintedGraphic) return tintedGraphic.get();
  return object().Find<Graphic>();
}

void Button::ShowLook() {
  Graphic* graphic = LookTarget();
  // Recorded even when null, so a button without a graphic does not count as changed in every
  // update.
  shownOn_ = graphic;
  shownInteractable_ = interactable;
  if (!graphic) return;
  if (!IsActiveAndEnabled()) {
    graphic->SetTint(idleTint);
  } else if (!interactable) {
    graphic->SetTint(disabledTint);
  } else {
    graphic->SetTint(pressed_ ? pressedTint : idleTint);
  }
}

void Button::OnUpdate() {
  if (interactable != shownInteractable_ || LookTarget() != shownOn_) ShowLook();
  FollowPress();
}

void Button::FollowPress() {
  const float target = pressed_ ? 1.0f : 0.0f;
  // Exact comparison works because the clamping below lands on exactly 0 or 1.
  if (depth_ == target) return;
  // Taken only when leaving rest. A new press while still rising keeps the old value; otherwise
  // the part-sunk scale would become the rest scale and repeated taps would shrink the button.
  if (depth_ == 0) restScale_ = object().transform().localScale();
  const float step =
      pressSeconds > 0 ? GameRun::Current().clock().unscaledFrameStep() / pressSeconds : 1;
  depth_ = pressed_ ? std::min(1.0f, depth_ + step) : std::max(0.0f, depth_ - step);
  ShowDepth();
}

void Button::ShowDepth() {
  // Smoothstep, flat at both ends: depth 0.25 gives about 0.156, so a pressedScale of 0.92 scales
  // by about 0.9875.
  const float eased = depth_ * depth_ * (3 - 2 * depth_);
  object().transform().SetLocalScale(restScale_ * (1 + (pressedScale - 1) * eased));
}

void Button::Rise() {
  if (depth_ == 0) return;
  depth_ = 0;
  ShowDepth();
}

void Button::OnActivated() {
  pressed_ = false;
  Rise();
  ShowLook();
}

void Button::OnDeactivated() {
  pressed_ = false;
  Rise();
  ShowLook();
}

void Button::OnPointerPress(const PointerEvent&) {
  pressed_ = interactable;
  ShowLook();
}

void Button::OnPointerRelease(const PointerEvent&) {
  pressed_ = false;
  ShowLook();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

}  // namespace platform
