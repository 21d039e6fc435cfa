#include "platform/ui/button.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"

namespace platform {

const ComponentType<Button> kButtonType("Button", [](auto& type) {
  type.Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
});

void Button::RemapAfterClone(const CloneMap& map) {
  onClick.RemapAfterClone(map);
  targetGraphic = map.Remap(targetGraphic);
}

Graphic* Button::LookTarget() const {
  if (targetGraphic) return targetGraphic.get();
  return object().GetComponent<Graphic>();
}

void Button::ShowLook() {
  Graphic* graphic = LookTarget();
  if (!graphic) return;
  if (!IsActiveAndEnabled()) {
    graphic->SetTint(normalColor);
  } else if (!interactable) {
    graphic->SetTint(disabledColor);
  } else {
    graphic->SetTint(pressed_ ? pressedColor : normalColor);
  }
}

void Button::OnEnable() {
  pressed_ = false;
  ShowLook();
}

void Button::OnDisable() {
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
