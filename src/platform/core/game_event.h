#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/ref.h"

namespace platform {

class Component;
class ScreenObject;

/// A list of parameterless callbacks, such as a button's click. Authored listeners come from
/// content and stay through RemoveAllCallbacks; code listeners are added and removed by code.
/// Invoke runs a snapshot of the listeners taken when it begins, in the order they were added,
/// and skips those whose owner has been destroyed.
class GameEvent {
 public:
  using ListenerId = std::uint64_t;

  GameEvent() = default;
  /// Copies keep the authored listeners only; code listeners belong to their event.
  GameEvent(const GameEvent& other);
  GameEvent& operator=(const GameEvent& other);

  /// Adds a code listener. With an owner it is skipped once the owner is destroyed.
  ListenerId AddCallback(std::function<void()> callback, Ref<Component> owner = {});
  /// Removes one code listener; an invocation in progress still runs it.
  void RemoveCallback(ListenerId id);
  /// Removes every code listener; authored listeners stay.
  void RemoveAllCallbacks();
  /// Adds an authored listener that calls `call` on `target` while the target exists.
  void AddAuthoredListener(Ref<ScreenObject> target, std::function<void(ScreenObject&)> call);

  void Invoke() const;

  std::size_t codeListenerCount() const;
  std::size_t authoredListenerCount() const;
  /// Points authored listeners that target the original of a clone at the copy.
  void RemapAfterClone(const CloneMap& map);

 private:
  struct Listener {
    ListenerId id = 0;
    bool authored = false;
    bool ownerRequired = false;
    Ref<Component> owner;
    Ref<ScreenObject> target;
    std::function<void()> callback;
    std::function<void(ScreenObject&)> authoredCall;
  };
  void Run(const Listener& listener) const;

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace platform
