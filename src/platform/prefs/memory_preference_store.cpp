/*
 * Forwards every preference call to one PreferenceValues object, in which ints and strings share
 * the same keys.
 */
#include "platform/prefs/memory_preference_store.h"

namespace platform {

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
  return values_.GetInt(key, fallback);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  values_.Set(key, value);
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
  return values_.GetString(key, fallback);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  // Copies the text into a string of its own, so the caller's view need not outlive the call.
  values_.Set(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.Contains(key);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  values_.Erase(key);
}

Status MemoryPreferenceStore::Save() {
  // Reads already see each value once it is set, so nothing is pending here.
  return Status::Ok();
}

}  // namespace platform
