/*
 * Delivers one contact change to the listeners on an object in two passes. The first gathers
 * references to the components that act as listeners; the second tests each reference again just
 * before its call, because an earlier listener may have destroyed or disabled a later one. Each
 * call has its own guard, so an exception ends only that listener's turn.
 */
#include "platform/physics/trigger_delivery.h"

#include <exception>
#include <vector>

#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_listener.h"

namespace platform {
namespace {

void Call(TriggerListener& listener, TriggerChange change, TriggerCollider& other) {
  switch (change) {
    case TriggerChange::Entered:
      return listener.OnContactEntered(other);
    case TriggerChange::Staying:
      return listener.OnContactStaying(other);
    case TriggerChange::Left:
      return listener.OnContactLeft(other);
  }
}

void CallGuarded(TriggerListener& listener, TriggerChange change, TriggerCollider& other) {
  try {
    Call(listener, change, other);
  } catch (const std::exception& error) {
    DebugLog::Error(error.what());
  } catch (...) {
    DebugLog::Error("a trigger listener failed with an unknown error");
  }
}

}  // namespace

void TellTriggerListeners(ScreenObject& object, TriggerChange change, TriggerCollider& other) {
  // A snapshot of the listeners: one may add components to the object while it is told.
  std::vector<Ref<Component>> listeners;
  // Only the kind is tested here; a listener enabled by an earlier one in this round is still
  // called.
  for (const auto& component : object.components()) {
    if (component->AsTriggerListener()) listeners.emplace_back(component.get());
  }
  for (const Ref<Component>& component : listeners) {
    if (component && component->IsActiveAndEnabled()) {
      CallGuarded(*component->AsTriggerListener(), change, other);
    }
  }
}

}  // namespace platform
