#include "platform/ui/drag_area.h"

namespace platform {

void DragArea::RemapAfterClone(const CloneMap& map) {
  onDragBegin.RemapAfterClone(map);
  onDragMove.RemapAfterClone(map);
  onDragEnd.RemapAfterClone(map);
}

void DragArea::OnDragBegin(const PointerEvent& event) {
  pointerPosition_ = event.position;
  dragging_ = true;
  onDragBegin.Invoke();
}

void DragArea::OnDragMove(const PointerEvent& event) {
  pointerPosition_ = event.position;
  onDragMove.Invoke();
}

void DragArea::OnDragEnd(const PointerEvent& event) {
  pointerPosition_ = event.position;
  dragging_ = false;
  onDragEnd.Invoke();
}

}  // namespace platform
