#pragma once

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

/// Drag events as GameEvents, for wiring in content or by code that does not derive from
/// DragHandler: each event is invoked after pointerPosition() has been set to the event's
/// pointer position (screen pixels).
class DragArea : public ComponentOf<DragArea>, public DragHandler {
 public:
  GameEvent onDragBegin;
  GameEvent onDragMove;
  GameEvent onDragEnd;

  Vec2 pointerPosition() const { return pointerPosition_; }
  bool dragging() const { return dragging_; }

 protected:
  void OnActivated() override { dragging_ = false; }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDragMove(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  Vec2 pointerPosition_;
  bool dragging_ = false;
};

}  // namespace platform
