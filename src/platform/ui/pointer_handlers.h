#pragma once

#include "platform/core/math.h"

namespace platform {

/// One step of a pointer gesture, as UI components receive it. Positions are screen pixels
/// (origin bottom left, y up).
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where the gesture's press happened
  Vec2 delta;          // movement since the gesture's previous event
  /// The gesture was ended by the app being paused, not by the finger lifting. A component that
  /// also handles OnAppPause itself can ignore this end.
  bool cancelled = false;
};

// Components receive gestures by deriving from these interfaces and overriding the protected
// handlers. Every enabled component on the target object that implements an interface gets the
// event, in component order. Only pointer input calls them (PointerDelivery).

/// Press and release: the press goes to the nearest object at or above the touched element that
/// handles presses or clicks; the release goes to the same object wherever the pointer is by
/// then (also when a drag of another object takes the gesture over, which cancels the click).
class PressHandler {
 public:
  virtual ~PressHandler() = default;

 protected:
  friend class PointerDelivery;
  virtual void OnPointerPress(const PointerEvent& /*event*/) {}
  virtual void OnPointerRelease(const PointerEvent& /*event*/) {}
};

/// Click: a press and a release on the same object, without a drag of another object between.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;

 protected:
  friend class PointerDelivery;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Drag: begins once the pointer has moved past the drag threshold from its press; begin, every
/// move and the end go to the nearest object at or above the element pressed that handles
/// drags, wherever the pointer goes.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

 protected:
  friend class PointerDelivery;
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDragMove(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

}  // namespace platform
