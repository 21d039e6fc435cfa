/*
 * Finds the object that should get a pointer event and calls its handlers. A component takes part
 * by deriving from a handler interface, which is discovered with dynamic_cast. The search climbs
 * the parents of the object hit, but delivery stays on the one object it is given and does not
 * climb further.
 */
#include "platform/input/pointer_delivery.h"

#include <exception>
#include <vector>

#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

template <class Handler>
bool Handles(const ScreenObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
  }
  return false;
}

template <class... Handlers>
ScreenObject* NearestHandler(ScreenObject* hit) {
  for (ScreenObject* object = hit; object; object = object->parent()) {
    // One of the listed handler kinds is enough. With no hit at all the loop does not run and the
    // result is nullptr.
    if ((Handles<Handlers>(*object) || ...)) return object;
  }
  return nullptr;
}

/// Calls `call` on every active and enabled Handler of the object, in component order, on a
/// snapshot: a handler may change the object's components or destroy it.
template <class Handler, class Call>
void Deliver(ScreenObject& target, Call call) {
  // A component that a handler adds during delivery is not in this list and misses the current
  // event.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target.components()) {
    if (dynamic_cast<Handler*>(component.get())) receivers.emplace_back(component.get());
  }
  for (const Ref<Component>& receiver : receivers) {
    // Checked again just before each call, because an earlier receiver may have destroyed or
    // disabled this one.
    if (!receiver || !receiver->IsActiveAndEnabled()) continue;
    try {
      call(*dynamic_cast<Handler*>(receiver.get()));
    } catch (const std::exception& error) {
      DebugLog::Error(error.what());
    } catch (...) {
      DebugLog::Error("a pointer handler failed with an unknown error");
    }
  }
}

}  // namespace

ScreenObject* PointerDelivery::PressTargetFor(ScreenObject* hit) {
  // Clicks count here so that an object with only a click handler still becomes the press target,
  // which a later click is compared with. Its press and release then find no receiver.
  return NearestHandler<PressHandler, ClickHandler>(hit);
}

ScreenObject* PointerDelivery::DragTargetFor(ScreenObject* hit) {
  return NearestHandler<DragHandler>(hit);
}

bool PointerDelivery::HasClickHandler(const ScreenObject& object) {
  return Handles<ClickHandler>(object);
}

void PointerDelivery::Press(ScreenObject& target, const PointerEvent& event) {
  Deliver<PressHandler>(target, [&](PressHandler& h) { h.OnPointerPress(event); });
}

void PointerDelivery::Release(ScreenObject& target, const PointerEvent& event) {
  // A release belongs to the press interface, so whoever hears the press can also undo it.
  Deliver<PressHandler>(target, [&](PressHandler& h) { h.OnPointerRelease(event); });
}

void PointerDelivery::Click(ScreenObject& target, const PointerEvent& event) {
  Deliver<ClickHandler>(target, [&](ClickHandler& h) { h.OnPointerClick(event); });
}

void PointerDelivery::DragBegin(ScreenObject& target, const PointerEvent& event) {
  Deliver<DragHandler>(target, [&](DragHandler& h) { h.OnDragBegin(event); });
}

void PointerDelivery::DragMove(ScreenObject& target, const PointerEvent& event) {
  Deliver<DragHandler>(target, [&](DragHandler& h) { h.OnDragMove(event); });
}

void PointerDelivery::DragEnd(ScreenObject& target, const PointerEvent& event) {
  Deliver<DragHandler>(target, [&](DragHandler& h) { h.OnDragEnd(event); });
}

}  // namespace platform
