/*
 * Reads go straight to the in-memory values, while each write or deletion also adds its key to the
 * changed set, even when the value stays the same.
 */
#include "platform/prefs/change_tracking_store.h"

namespace platform {

int ChangeTrackingStore::GetInt(std::string_view key, int fallback) const {
  return values_.GetInt(key, fallback);
}

void ChangeTrackingStore::SetInt(std::string_view key, int value) {
  values_.Set(key, value);
  changedKeys_.emplace(key);
}

std::string ChangeTrackingStore::GetString(std::string_view key, std::string_view fallback) const {
  return values_.GetString(key, fallback);
}

void ChangeTrackingStore::SetString(std::string_view key, std::string_view value) {
  values_.Set(key, std::string(value));
  changedKeys_.emplace(key);
}

bool ChangeTrackingStore::HasKey(std::string_view key) const {
  return values_.Contains(key);
}

void ChangeTrackingStore::DeleteKey(std::string_view key) {
  values_.Erase(key);
  // A key recorded as changed but absent from the values marks a deletion.
  changedKeys_.emplace(key);
}

}  // namespace platform
