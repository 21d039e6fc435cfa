/*
 * Passes presses and releases on as GameEvents. held_ changes before each invoke, so a listener
 * that reads held() gets the new state.
 */
#include "platform/ui/press_area.h"

#include "platform/content/component_type.h"

namespace platform {

const ComponentType<PressArea> kPressAreaType("PressArea", [](auto& type) {
  type.Field("onPress", &PressArea::onPress).Field("onRelease", &PressArea::onRelease);
});

void PressArea::OnPointerPress(const PointerEvent&) {
  held_ = true;
  onPress.Invoke();
}

void PressArea::OnPointerRelease(const PointerEvent&) {
  held_ = false;
  onRelease.Invoke();
}

}  // namespace platform
