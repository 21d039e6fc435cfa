#include "platform/prefs/stored_value.h"

#include <type_traits>

#include "platform/core/run_static.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

// Whether the latest save failed. A failure is logged once rather than at every write while
// the store stays locked or full; the first save that works again says so.
RunStatic<bool> saveFailing{false};

PreferenceStore& Store() {
  return GameRun::Current().preferences();
}

void ReportSave(const Status& saved) {
  if (!saved && !saveFailing) DebugLog::Error("progress not saved: " + saved.message());
  if (saved && saveFailing) DebugLog::Info("progress saved again");
  saveFailing = !saved;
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
  ReportSave(Store().Save());
}

template class StoredValue<int>;
template class StoredValue<std::string>;

}  // namespace platform
