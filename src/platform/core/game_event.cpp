#include "platform/core/game_event.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/screen_object.h"

namespace platform {

GameEvent::GameEvent(const GameEvent& other) {
  *this = other;
}

GameEvent& GameEvent::operator=(const GameEvent& other) {
  if (this == &other) return *this;
  listeners_.clear();
  std::copy_if(other.listeners_.begin(), other.listeners_.end(), std::back_inserter(listeners_),
               [](const Listener& listener) { return listener.authored; });
  nextId_ = other.nextId_;
  return *this;
}

GameEvent::ListenerId GameEvent::AddCallback(std::function<void()> callback, Ref<Component> owner) {
  Listener listener;
  listener.id = nextId_++;
  listener.ownerRequired = static_cast<bool>(owner);
  listener.owner = owner;
  listener.callback = std::move(callback);
  listeners_.push_back(std::move(listener));
  return listeners_.back().id;
}

void GameEvent::RemoveCallback(ListenerId id) {
  std::erase_if(listeners_,
                [id](const Listener& listener) { return !listener.authored && listener.id == id; });
}

void GameEvent::RemoveAllCallbacks() {
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.authored; });
}

void GameEvent::AddAuthoredListener(Ref<ScreenObject> target,
                                    std::function<void(ScreenObject&)> call) {
  Listener listener;
  listener.id = nextId_++;
  listener.authored = true;
  listener.target = target;
  listener.authoredCall = std::move(call);
  listeners_.push_back(std::move(listener));
}

void GameEvent::Invoke() const {
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& listener : snapshot) Run(listener);
}

void GameEvent::Run(const Listener& listener) const {
  if (listener.authored) {
    if (ScreenObject* target = listener.target.get()) listener.authoredCall(*target);
    return;
  }
  if (listener.ownerRequired && !listener.owner) return;
  listener.callback();
}

std::size_t GameEvent::codeListenerCount() const {
  return std::count_if(listeners_.begin(), listeners_.end(),
                       [](const Listener& listener) { return !listener.authored; });
}

std::size_t GameEvent::authoredListenerCount() const {
  return listeners_.size() - codeListenerCount();
}

void GameEvent::RemapAfterClone(const CloneMap& map) {
  for (Listener& listener : listeners_) {
    if (listener.authored) listener.target = map.Remap(listener.target);
  }
}

}  // namespace platform
