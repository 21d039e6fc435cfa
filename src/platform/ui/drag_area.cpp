/*
 * Turns drag handler calls into GameEvents, updating the stored pointer position and drag flag
 * before each invoke so that listeners read the current state.
 */
#include "platform/ui/drag_area.h"

#include "platform/content/component_type.h"

namespace platform {

const ComponentType<DragArea> kDragAreaType("DragArea", [](auto& type) {
  type.Field("onDragBegin", &DragArea::onDragBegin)
      .Field("onDragMove", &DragArea::onDragMove)
      .Field("onDragEnd", &DragArea::onDragEnd);
});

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
  // Cleared before the invoke, so an onDragEnd listener already finds dragging() false.
  dragging_ = false;
  onDragEnd.Invoke();
}

}  // namespace platform
