/*
 * Keeps the tint of one graphic in step with the button's state and passes clicks on to onClick.
 * Activation, deactivation, press and release set pressed_ and re-tint at once through ShowLook,
 * which records the graphic and the interactable flag it used. OnUpdate compares that record with
 * the present values to catch changes made from outside.
 */
#include "platform/ui/button.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"

namespace platform {

const ComponentType<Button> kButtonType("Button", [](auto& type) {
  type.Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("tintedGraphic", &Button::tintedGraphic)
      .Field("idleTint", &Button::idleTint)
      .Field("pressedTint", &Button::pressedTint)
      .Field("disabledTint", &Button::disabledTint);
});

Graphic* Button::LookTarget() const {
  if (tintedGraphic) return tintedGraphic.get();
  return object().Find<Graphic>();
}

void Button::ShowLook() {
  Graphic* graphic = LookTarget();
  // Recorded even when null, so a graphic that turns up later differs from the record and gets its
  // tint in the next update.
  shownOn_ = graphic;
  shownInteractable_ = interactable;
  if (!graphic) return;
  // Being inactive is tested first: a deactivated button leaves idleTint behind, even if it is
  // also not interactable.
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
}

void Button::OnActivated() {
  pressed_ = false;
  ShowLook();
}

void Button::OnDeactivated() {
  pressed_ = false;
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
