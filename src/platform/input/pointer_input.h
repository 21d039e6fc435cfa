#pragma once

#include "platform/core/math.h"

namespace platform {

/// Pointer input of the run. The frontend (window or headless script) feeds raw pointer events
/// in screen pixels (origin bottom left, y up); the mouse and every touch are pointers, each
/// with its own gesture. Events are queued and dispatched in the engine's Input stage of the
/// next frame, in the order fed. That stage comes before the frame's Layout stage, so it runs
/// the layout pass itself first when events are queued: a pointer hits the objects as they are
/// placed at that moment (a scene loaded at the start of the frame, a list whose removed row
/// has gone), not as the previous frame left them.
///
/// - down: the topmost object that takes touches is hit (HitTest: a visible graphic that catches
///   touches, or a scroll view over its rectangle); the press goes to the nearest object at or
///   above it that handles presses or clicks, and the drag target is the nearest one that
///   handles drags. The selection becomes the pressed button, or none.
/// - move: once the pointer is `dragThreshold` pixels or more from its press, the drag begins
///   (begin, then a move) at the drag target; if the press went to another object, that object
///   gets its release now and no click. Later moves go to the drag target.
/// - up: the release goes to the press target wherever the pointer is; a click follows when the
///   pointer is still over the press target's element; then the drag ends.
/// - the app being paused ends every gesture: releases and drag ends marked cancelled, no
///   clicks; queued events are dropped.
///
/// Events fed without a run are ignored; every run starts with no pointers down.
class PointerInput {
 public:
  static constexpr int kMouse = -1;

  static void PointerDown(int pointerId, Vec2 screen);
  static void PointerMove(int pointerId, Vec2 screen);
  static void PointerUp(int pointerId, Vec2 screen);

  /// Where the pointer of the latest dispatched event is (the mouse position of the game).
  static Vec2 position();
  /// True while some pointer is down.
  static bool held();
  /// Distance in pixels a pointer must move from its press before a drag begins (default 10).
  static float dragThreshold();
  static void SetDragThreshold(float pixels);

  /// Lays out and dispatches the queued events now; the engine's Input stage calls it.
  static void Dispatch();
  /// Ends every gesture as if cancelled; the engine calls it when the app is paused.
  static void CancelGestures();

  PointerInput() = delete;
};

}  // namespace platform
