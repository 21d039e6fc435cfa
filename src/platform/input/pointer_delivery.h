#pragma once

#include "platform/ui/pointer_handlers.h"

namespace platform {

class ScreenObject;

/// Hands gesture events to the components of one object, and finds the objects that handle
/// them. Only components that are active and enabled take part. A handler that throws is
/// logged as an error and the others still get the event.
class PointerDelivery {
 public:
  /// The nearest object at or above `hit` with a press or click handler; nullptr if none.
  static ScreenObject* PressTargetFor(ScreenObject* hit);
  /// The nearest object at or above `hit` with a drag handler; nullptr if none.
  static ScreenObject* DragTargetFor(ScreenObject* hit);
  static bool HasClickHandler(const ScreenObject& object);

  static void Press(ScreenObject& target, const PointerEvent& event);
  static void Release(ScreenObject& target, const PointerEvent& event);
  static void Click(ScreenObject& target, const PointerEvent& event);
  static void DragBegin(ScreenObject& target, const PointerEvent& event);
  static void DragMove(ScreenObject& target, const PointerEvent& event);
  static void DragEnd(ScreenObject& target, const PointerEvent& event);

  PointerDelivery() = delete;
};

}  // namespace platform
