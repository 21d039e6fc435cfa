/*
 * Reads and writes one key in the running game's preferences. The store is looked up at each call,
 * so a StoredValue may be built before a run exists, but using it needs one. Changes go to memory
 * first, then a save is asked for.
 */
#include "platform/prefs/stored_value.h"

#include <type_traits>

#include "platform/prefs/progress_saves.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

PreferenceStore& Store() {
  return GameRun::Current().preferences();
}

}  // namespace

template <class T>
bool StoredValue<T>::Stored() const {
  return Store().HasKey(key_);
}

template <class T>
T StoredValue<T>::Read() const {
  if constexpr (std::is_same_v<T, int>) {
    return Store().GetInt(key_, fallback_);
  } else {
    return Store().GetString(key_, fallback_);
  }
}

template <class T>
void StoredValue<T>::Write(const T& value) const {
  if constexpr (std::is_same_v<T, int>) {
    Store().SetInt(key_, value);
  } else {
    Store().SetString(key_, value);
  }
  SaveProgress();
}

template <class T>
void StoredValue<T>::Remove() const {
  // An absent key asks for no save.
  if (!Stored()) return;
  Store().DeleteKey(key_);
  SaveProgress();
}

// The method bodies are visible only here, so a further type needs its own line here to link.
template class StoredValue<int>;
template class StoredValue<std::string>;

}  // namespace platform
