#pragma once

#include <string>
#include <utility>

namespace platform {

/// One value of player progress in the running game's preference store: its key, and what it
/// reads as while the key holds no value of its kind. Every write saves the store at once
/// (SaveProgress; under a SaveAsOne, with the action's other writes), so a game killed
/// afterwards loses nothing; a save that fails is logged as an error (once, until a save works
/// again), and the value waits in the store for the next save.
template <class T>
class StoredValue {
 public:
  explicit StoredValue(std::string key, T fallback = T{})
      : key_(std::move(key)), fallback_(std::move(fallback)) {}

  /// Whether the key holds a value, of either kind (presence-only records test just this).
  bool Stored() const;
  T Read() const;
  void Write(const T& value) const;
  /// Takes the key out of the store and saves, as Write does; nothing when it holds no value.
  void Remove() const;

 private:
  std::string key_;
  T fallback_;
};

using StoredInt = StoredValue<int>;
using StoredText = StoredValue<std::string>;

extern template class StoredValue<int>;
extern template class StoredValue<std::string>;

}  // namespace platform
