/*
 * Keeps code and authored listeners in one ListenerList, told apart by the authored flag, so both
 * kinds share one calling order. Invoke hands over to the list, which calls each Listener, and
 * that picks its callback or its authored call. A copy drops the code listeners, and
 * RemapAfterClone redirects only the authored ones.
 */
#include "platform/core/game_event.h"

#include "platform/core/component.h"
#include "platform/core/screen_object.h"

namespace platform {

void GameEvent::Listener::operator()() const {
  // The target is looked up at the call itself, so one destroyed by an earlier listener of the
  // same invocation is skipped too.
  if (!authored) {
    callback();
  } else if (ScreenObject* object = target.get()) {
    authoredCall(*object, argument.get());
  }
}

GameEvent::GameEvent(const GameEvent& other) {
  *this = other;
}

GameEvent& GameEvent::operator=(const GameEvent& other) {
  // Without this, assigning an event to itself would remove its own code listeners below.
  if (this == &other) return *this;
  listeners_ = other.listeners_;
  RemoveAllCallbacks();
  return *this;
}

GameEvent::ListenerId GameEvent::AddCallback(std::function<void()> callback, Ref<Component> owner) {
  Listener listener;
  listener.callback = std::move(callback);
  return listeners_.Add(std::move(listener), owner);
}

void GameEvent::RemoveCallback(ListenerId id) {
  listeners_.Remove(id);
}

void GameEvent::RemoveAllCallbacks() {
  listeners_.RemoveIf([](const Listener& listener) { return !listener.authored; });
}

void GameEvent::AddAuthoredListener(Ref<ScreenObject> target,
                                    std::function<void(ScreenObject&)> call) {
  // The wrapper drops the unused argument, so both overloads store the same form of call.
  AddAuthoredListener(target, {}, [call](ScreenObject& object, ScreenObject*) { call(object); });
}

void GameEvent::AddAuthoredListener(Ref<ScreenObject> target, Ref<ScreenObject> argument,
                                    std::function<void(ScreenObject&, ScreenObject*)> call) {
  Listener listener;
  listener.authored = true;
  listener.target = target;
  listener.argument = argument;
  listener.authoredCall = std::move(call);
  // No owner is passed: the list's owner is a component, while an authored listener depends on its
  // target object, which operator() checks.
  listeners_.Add(std::move(listener));
}

void GameEvent::Invoke() const {
  listeners_.Invoke();
}

std::size_t GameEvent::codeListenerCount() const {
  return listeners_.CountIf([](const Listener& listener) { return !listener.authored; });
}

std::size_t GameEvent::authoredListenerCount() const {
  return listeners_.CountIf([](const Listener& listener) { return listener.authored; });
}

void GameEvent::RemapAfterClone(const CloneMap& map) {
  listeners_.ForEachCallback([&map](Listener& listener) {
    if (!listener.authored) return;
    listener.target = map.Remap(listener.target);
    listener.argument = map.Remap(listener.argument);
  });
}

}  // namespace platform
