#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/listener_list.h"
#include "platform/core/ref.h"

namespace platform {

class Component;
class ScreenObject;

/// A list of parameterless callbacks, such as a button's click. Authored listeners come from
/// content and stay through RemoveAllCallbacks; code listeners are added and removed by code.
/// Both kinds keep the rules of ListenerList: Invoke runs the listeners present when it
/// begins, in the order they were added, and skips code listeners whose owner and authored
/// listeners whose target has been destroyed.
class GameEvent {
  /// What one listener runs: `callback` for a code listener, `authoredCall` on `target` (with
  /// `argument`, for operations that take an object) for an authored one.
  struct Listener {
    bool authored = false;
    std::function<void()> callback;
    Ref<ScreenObject> target;
    Ref<ScreenObject> argument;
    std::function<void(ScreenObject&, ScreenObject*)> authoredCall;

    void operator()() const;
  };

 public:
  using ListenerId = ListenerList<Listener>::Id;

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
  /// The same for an operation that takes an object: `call` gets `argument`, or nullptr once it
  /// is destroyed. Clones point the argument at the copy as they do the target.
  void AddAuthoredListener(Ref<ScreenObject> target, Ref<ScreenObject> argument,
                           std::function<void(ScreenObject&, ScreenObject*)> call);

  void Invoke() const;

  std::size_t codeListenerCount() const;
  std::size_t authoredListenerCount() const;
  /// Points authored listeners whose target or argument is in a cloned tree at the copies.
  void RemapAfterClone(const CloneMap& map);

 private:
  ListenerList<Listener> listeners_;
};

}  // namespace platform
