#pragma once

#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class LayoutPass;
class ScreenObject;
class Selection;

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
/// The run owns its pointer input (GameRun::input()), which starts with no pointers down, lays
/// out with the run's layout pass and keeps the run's selection.
class PointerInput {
 public:
  static constexpr int kMouse = -1;

  PointerInput(LayoutPass& layout, Selection& selection) : layout_(layout), selection_(selection) {}

  void PointerDown(int pointerId, Vec2 screen);
  void PointerMove(int pointerId, Vec2 screen);
  void PointerUp(int pointerId, Vec2 screen);

  /// Where the pointer of the latest dispatched event is (the mouse position of the game).
  Vec2 position() const { return position_; }
  /// True while some pointer is down.
  bool held() const { return !gestures_.empty(); }
  /// Distance in pixels a pointer must move from its press before a drag begins (default 10).
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  /// Lays out and dispatches the queued events now; the engine's Input stage calls it.
  void Dispatch();
  /// Ends every gesture as if cancelled; the engine calls it when the app is paused.
  void CancelGestures();

 private:
  enum class RawKind { Down, Move, Up };
  struct RawEvent {
    RawKind kind = RawKind::Move;
    int pointerId = 0;
    Vec2 position;
  };
  struct Gesture {
    Vec2 pressPosition;
    Vec2 lastPosition;
    Ref<ScreenObject> pressTarget;
    Ref<ScreenObject> dragTarget;
    bool dragging = false;
    bool released = false;  // the press target has had its release
    bool clickEligible = true;
  };

  void HandleDown(int id, Vec2 position);
  void HandleMove(int id, Vec2 position);
  void HandleUp(int id, Vec2 position);
  static PointerEvent EventFor(int id, const Gesture& gesture, Vec2 position,
                               bool cancelled = false);
  static void EndGesture(int id, const Gesture& gesture, Vec2 position, bool cancelled);
  /// Drops a move that the next event of the same pointer, also a move, makes stale.
  static std::vector<RawEvent> Coalesced(const std::vector<RawEvent>& events);

  LayoutPass& layout_;
  Selection& selection_;
  std::vector<RawEvent> queue_;
  std::map<int, Gesture> gestures_;
  Vec2 position_;
  float dragThreshold_ = 10;
};

}  // namespace platform
