#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {

/// One kind of news from an advertising network, with what it carries (a message, a reward).
/// Networks raise it on the main thread; listeners hear it in the order they subscribed.
template <class... Args>
class AdEvent {
 public:
  using Callback = std::function<void(Args...)>;

  /// Adds a listener. With an owner it is skipped once the owner is destroyed.
  void Subscribe(Ref<Component> owner, Callback callback) {
    listeners_.push_back({static_cast<bool>(owner), owner, std::move(callback)});
  }
  /// Tells the listeners subscribed when it begins; one added meanwhile hears the next one.
  void Raise(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      if (!listener.ownerRequired || listener.owner) listener.callback(args...);
    }
  }

 private:
  struct Listener {
    bool ownerRequired = false;
    Ref<Component> owner;
    Callback callback;
  };
  std::vector<Listener> listeners_;
};

}  // namespace platform
