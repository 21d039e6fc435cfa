#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

class Component;

/// The listeners of one kind of news (an event, a scene load, an advertising network's news),
/// each under an id of its own. The rules, the same for every list:
/// - Invoke runs the listeners present when it begins, in the order they were added: one added
///   during the invocation first hears the next one, and one removed during it still runs in it.
/// - A listener added with an owner is skipped once the owner has been destroyed, and leaves
///   the list at the next Add, so a list that each scene's component joins does not grow.
/// - Remove takes a listener out by its id; an id that is not in the list is ignored.
/// `Callback` is what a listener runs: a std::function, or a callable type of the event's own.
template <class Callback>
class ListenerList {
 public:
  using Id = std::uint64_t;

  /// Adds the listener after the others; returns its id.
  Id Add(Callback callback, Ref<Component> owner = {}) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.ownerRequired && !entry.owner; });
    entries_.push_back({nextId_, static_cast<bool>(owner), owner, std::move(callback)});
    return nextId_++;
  }
  void Remove(Id id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  /// Removes every listener whose callback the predicate accepts.
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(entries_, [&](const Entry& entry) { return predicate(entry.callback); });
  }

  template <class... Args>
  void Invoke(const Args&... args) const {
    // A copy: listeners may add or remove listeners, or destroy the list's holder.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (!entry.ownerRequired || entry.owner) entry.callback(args...);
    }
  }

  /// The listeners whose callback the predicate accepts.
  template <class Predicate>
  std::size_t CountIf(Predicate predicate) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& entry) { return predicate(entry.callback); });
  }
  /// Lets `change` edit every callback in place, in order.
  template <class Change>
  void ForEachCallback(Change change) {
    for (Entry& entry : entries_) change(entry.callback);
  }

 private:
  struct Entry {
    Id id = 0;
    bool ownerRequired = false;
    Ref<Component> owner;
    Callback callback;
  };

  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

}  // namespace platform
