#include "platform/input/pointer_input.h"

#include <map>
#include <vector>

#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"
#include "platform/input/hit_test.h"
#include "platform/input/pointer_delivery.h"
#include "platform/input/selection.h"
#include "platform/layout/layout_pass.h"
#include "platform/run/game_run.h"
#include "platform/ui/button.h"

namespace platform {
namespace {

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

struct InputState {
  std::vector<RawEvent> queue;
  std::map<int, Gesture> gestures;
  Vec2 position;
  float dragThreshold = 10;
};

RunStatic<InputState> state{};

PointerEvent EventFor(int id, const Gesture& gesture, Vec2 position, bool cancelled = false) {
  return {id, position, gesture.pressPosition, position - gesture.lastPosition, cancelled};
}

/// The selected element after a press: the pressed object when it is an interactable button.
ScreenObject* SelectableFor(ScreenObject* pressed) {
  if (!pressed) return nullptr;
  const Button* button = pressed->Find<Button>();
  return button && button->IsActiveAndEnabled() && button->interactable ? pressed : nullptr;
}

void EndGesture(int id, Gesture gesture, Vec2 position, bool cancelled) {
  const PointerEvent event = EventFor(id, gesture, position, cancelled);
  if (!gesture.released && gesture.pressTarget)
    PointerDelivery::Release(*gesture.pressTarget, event);
  if (!cancelled && gesture.clickEligible && gesture.pressTarget) {
    ScreenObject* under = PointerDelivery::PressTargetFor(HitTest(position));
    if (under == gesture.pressTarget.get() && PointerDelivery::HasClickHandler(*under)) {
      PointerDelivery::Click(*under, event);
    }
  }
  if (gesture.dragging && gesture.dragTarget) PointerDelivery::DragEnd(*gesture.dragTarget, event);
}

void HandleUp(int id, Vec2 position) {
  state->position = position;
  auto found = state->gestures.find(id);
  if (found == state->gestures.end()) return;
  const Gesture gesture = found->second;
  state->gestures.erase(found);
  EndGesture(id, gesture, position, false);
}

void HandleDown(int id, Vec2 position) {
  if (auto stale = state->gestures.find(id); stale != state->gestures.end()) {
    const Gesture gesture = stale->second;  // its up was lost; end it first
    state->gestures.erase(stale);
    EndGesture(id, gesture, gesture.lastPosition, true);
  }
  state->position = position;
  ScreenObject* hit = HitTest(position);
  Gesture gesture;
  gesture.pressPosition = gesture.lastPosition = position;
  gesture.pressTarget = PointerDelivery::PressTargetFor(hit);
  gesture.dragTarget = PointerDelivery::DragTargetFor(hit);
  state->gestures[id] = gesture;
  Selection::Set(SelectableFor(gesture.pressTarget.get()));
  if (gesture.pressTarget) {
    PointerDelivery::Press(*gesture.pressTarget, EventFor(id, gesture, position));
  }
}

void HandleMove(int id, Vec2 position) {
  state->position = position;
  auto found = state->gestures.find(id);
  if (found == state->gestures.end()) return;  // a mouse moving with no button down
  Gesture& gesture = found->second;
  const PointerEvent event = EventFor(id, gesture, position);
  gesture.lastPosition = position;
  const Vec2 fromPress = position - gesture.pressPosition;
  const float threshold = state->dragThreshold;
  if (!gesture.dragging && gesture.dragTarget &&
      fromPress.x * fromPress.x + fromPress.y * fromPress.y >= threshold * threshold) {
    gesture.dragging = true;
    const Gesture snapshot = gesture;
    PointerDelivery::DragBegin(*snapshot.dragTarget, event);
    if (snapshot.pressTarget && snapshot.pressTarget != snapshot.dragTarget) {
      if (auto again = state->gestures.find(id); again != state->gestures.end()) {
        again->second.released = true;
        again->second.clickEligible = false;
      }
      PointerDelivery::Release(*snapshot.pressTarget, event);
    }
  }
  // Handlers may have ended the gesture (an app pause), so look it up again.
  auto now = state->gestures.find(id);
  if (now != state->gestures.end() && now->second.dragging && now->second.dragTarget) {
    PointerDelivery::DragMove(*now->second.dragTarget, event);
  }
}

/// Drops a move that the next event of the same pointer, also a move, makes stale.
std::vector<RawEvent> Coalesced(std::vector<RawEvent> events) {
  std::vector<RawEvent> kept;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const bool stale = events[i].kind == RawKind::Move && i + 1 < events.size() &&
                       events[i + 1].kind == RawKind::Move &&
                       events[i + 1].pointerId == events[i].pointerId;
    if (!stale) kept.push_back(events[i]);
  }
  return kept;
}

void Feed(RawKind kind, int id, Vec2 position) {
  if (!GameRun::Exists()) return;
  state->queue.push_back({kind, id, position});
}

}  // namespace

void PointerInput::PointerDown(int pointerId, Vec2 screen) {
  Feed(RawKind::Down, pointerId, screen);
}

void PointerInput::PointerMove(int pointerId, Vec2 screen) {
  Feed(RawKind::Move, pointerId, screen);
}

void PointerInput::PointerUp(int pointerId, Vec2 screen) {
  Feed(RawKind::Up, pointerId, screen);
}

Vec2 PointerInput::position() {
  return state->position;
}

bool PointerInput::held() {
  return !state.get().gestures.empty();
}

float PointerInput::dragThreshold() {
  return state.get().dragThreshold;
}

void PointerInput::SetDragThreshold(float pixels) {
  state->dragThreshold = pixels < 0 ? 0 : pixels;
}

void PointerInput::Dispatch() {
  if (state->queue.empty()) return;
  const std::vector<RawEvent> events = Coalesced(std::move(state->queue));
  state->queue.clear();
  GameRun::Current().layout().Run();
  for (const RawEvent& event : events) {
    switch (event.kind) {
      case RawKind::Down:
        HandleDown(event.pointerId, event.position);
        break;
      case RawKind::Move:
        HandleMove(event.pointerId, event.position);
        break;
      case RawKind::Up:
        HandleUp(event.pointerId, event.position);
        break;
    }
  }
}

void PointerInput::CancelGestures() {
  state->queue.clear();
  const std::map<int, Gesture> gestures = std::move(state->gestures);
  state->gestures.clear();
  for (const auto& [id, gesture] : gestures) EndGesture(id, gesture, gesture.lastPosition, true);
}

}  // namespace platform
