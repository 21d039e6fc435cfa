#pragma once

#include <string>

#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_values.h"

namespace platform {

/// A store whose values live in memory and which remembers the keys set, changed or deleted
/// since its last successful save; a backend writes those keys in its Save and then forgets
/// them.
class ChangeTrackingStore : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int fallback = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  PreferenceValues AllValues() const override { return values_; }

 protected:
  explicit ChangeTrackingStore(PreferenceValues values = {}) : values_(std::move(values)) {}

  PreferenceValues& values() { return values_; }
  const PreferenceValues& values() const { return values_; }
  const PreferenceKeys& changedKeys() const { return changedKeys_; }
  /// After a successful save: nothing is left to write.
  void ForgetChanges() { changedKeys_.clear(); }

 private:
  PreferenceValues values_;
  PreferenceKeys changedKeys_;
};

}  // namespace platform
