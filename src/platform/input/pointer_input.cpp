/*
 * Turns queued raw pointer events into presses, drags, releases and clicks. Dispatch takes the
 * queue, thins out its moves, runs the layout and passes each event to the handler for its kind. A
 * gesture lives in gestures_ under its pointer id from down until up or cancellation, and
 * EndGesture closes it either way. Delivered events run component code that may cancel gestures in
 * the middle of a step, so the map is brought up to date before such calls and looked up again
 * after them.
 */
#include "platform/input/pointer_input.h"

#include <utility>

#include "platform/core/screen_object.h"
#include "platform/input/hit_test.h"
#include "platform/input/pointer_delivery.h"
#include "platform/input/selection.h"
#include "platform/layout/layout_pass.h"
#include "platform/ui/button.h"

namespace platform {
namespace {

/// The selected element after a press: the pressed object when it is an interactable button.
ScreenObject* SelectableFor(ScreenObject* pressed) {
  if (!pressed) return nullptr;
  const Button* button = pressed->Find<Button>();
  return button && button->IsActiveAndEnabled() && button->interactable ? pressed : nullptr;
}

}  // namespace

PointerEvent PointerInput::EventFor(int id, const Gesture& gesture, Vec2 position, bool cancelled) {
  return {id, position, gesture.pressPosition, position - gesture.lastPosition, cancelled};
}

void PointerInput::EndGesture(int id, const Gesture& gesture, Vec2 position, bool cancelled) {
  const PointerEvent event = EventFor(id, gesture, position, cancelled);
  // A drag that began on another object has already released the press target, so it gets no
  // second release here.
  if (!gesture.released && gesture.pressTarget)
    PointerDelivery::Release(*gesture.pressTarget, event);
  if (!cancelled && gesture.clickEligible && gesture.pressTarget) {
    // Both ends of a click are compared after climbing to the press target, so pressing one child
    // of a button and letting go over another still clicks it.
    ScreenObject* under = PointerDelivery::PressTargetFor(HitTest(position));
    if (under == gesture.pressTarget.get() && PointerDelivery::HasClickHandler(*under)) {
      PointerDelivery::Click(*under, event);
    }
  }
  if (gesture.dragging && gesture.dragTarget) PointerDelivery::DragEnd(*gesture.dragTarget, event);
}

void PointerInput::HandleUp(int id, Vec2 position) {
  position_ = position;
  auto found = gestures_.find(id);
  if (found == gestures_.end()) return;
  const Gesture gesture = found->second;
  // The entry goes before any handler runs, so a handler that cancels all gestures can't end this
  // one a second time.
  gestures_.erase(found);
  EndGesture(id, gesture, position, false);
}

void PointerInput::HandleDown(int id, Vec2 position) {
  if (auto stale = gestures_.find(id); stale != gestures_.end()) {
    const Gesture gesture = stale->second;  // its up was lost; end it first
    gestures_.erase(stale);
    EndGesture(id, gesture, gesture.lastPosition, true);
  }
  position_ = position;
  ScreenObject* hit = HitTest(position);
  Gesture gesture;
  gesture.pressPosition = gesture.lastPosition = position;
  gesture.pressTarget = PointerDelivery::PressTargetFor(hit);
  gesture.dragTarget = PointerDelivery::DragTargetFor(hit);
  // Stored before the press is delivered, so a press handler that pauses the app finds this
  // gesture and ends it.
  gestures_[id] = gesture;
  selection_.Set(SelectableFor(gesture.pressTarget.get()));
  if (gesture.pressTarget) {
    PointerDelivery::Press(*gesture.pressTarget, EventFor(id, gesture, position));
  }
}

void PointerInput::HandleMove(int id, Vec2 position) {
  position_ = position;
  auto found = gestures_.find(id);
  if (found == gestures_.end()) return;  // a mouse moving with no button down
  Gesture& gesture = found->second;
  // Built before lastPosition moves on, because the event's delta is measured from it.
  const PointerEvent event = EventFor(id, gesture, position);
  gesture.lastPosition = position;
  const Vec2 fromPress = position - gesture.pressPosition;
  const float threshold = dragThreshold_;
  // Comparing squares saves a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
  // and just starts the drag.
  if (!gesture.dragging && gesture.dragTarget &&
      fromPress.x * fromPress.x + fromPress.y * fromPress.y >= threshold * threshold) {
    gesture.dragging = true;
    // DragBegin may lead to the map being emptied, which would leave `gesture` dangling, so the
    // rest of this block works on a copy.
    const Gesture snapshot = gesture;
    PointerDelivery::DragBegin(*snapshot.dragTarget, event);
    if (snapshot.pressTarget && snapshot.pressTarget != snapshot.dragTarget) {
      if (auto again = gestures_.find(id); again != gestures_.end()) {
        // Marked before the release is delivered, so a handler that ends the gesture doesn't cause
        // another one.
        again->second.released = true;
        again->second.clickEligible = false;
      }
      PointerDelivery::Release(*snapshot.pressTarget, event);
    }
  }
  // Handlers may have ended the gesture (an app pause), so look it up again.
  auto now = gestures_.find(id);
  if (now != gestures_.end() && now->second.dragging && now->second.dragTarget) {
    PointerDelivery::DragMove(*now->second.dragTarget, event);
  }
}

std::vector<PointerInput::RawEvent> PointerInput::Coalesced(const std::vector<RawEvent>& events) {
  std::vector<RawEvent> kept;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Only neighbours in the queue are merged: moves of pointers 1, 1, 2, 1 keep the last three.
    // No distance is lost, as the next delta counts from the last position handled.
    const bool stale = events[i].kind == RawKind::Move && i + 1 < events.size() &&
                       events[i + 1].kind == RawKind::Move &&
                       events[i + 1].pointerId == events[i].pointerId;
    if (!stale) kept.push_back(events[i]);
  }
  return kept;
}

void PointerInput::PointerDown(int pointerId, Vec2 screen) {
  queue_.push_back({RawKind::Down, pointerId, screen});
}

void PointerInput::PointerMove(int pointerId, Vec2 screen) {
  queue_.push_back({RawKind::Move, pointerId, screen});
}

void PointerInput::PointerUp(int pointerId, Vec2 screen) {
  queue_.push_back({RawKind::Up, pointerId, screen});
}

void PointerInput::Dispatch() {
  if (queue_.empty()) return;
  // The queue is emptied first, so events fed by a handler wait for the next Dispatch.
  const std::vector<RawEvent> events = Coalesced(std::exchange(queue_, {}));
  layout_.Run();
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
  queue_.clear();
  // Taking the whole map first keeps the loop valid whatever handlers do, and a nested cancel
  // finds nothing left to end.
  const std::map<int, Gesture> gestures = std::exchange(gestures_, {});
  for (const auto& [id, gesture] : gestures) EndGesture(id, gesture, gesture.lastPosition, true);
}

}  // namespace platform
