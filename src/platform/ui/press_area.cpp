#include "platform/ui/press_area.h"

namespace platform {

void PressArea::RemapAfterClone(const CloneMap& map) {
  onPress.RemapAfterClone(map);
  onRelease.RemapAfterClone(map);
}

void PressArea::OnPointerPress(const PointerEvent&) {
  held_ = true;
  onPress.Invoke();
}

void PressArea::OnPointerRelease(const PointerEvent&) {
  held_ = false;
  onRelease.Invoke();
}

}  // namespace platform
