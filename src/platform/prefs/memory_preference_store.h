#pragma once

#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_values.h"

namespace platform {

/// A store that lives only in memory, for tests: values last as long as the object and Save
/// always succeeds.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int fallback = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  Status Save() override;

 private:
  PreferenceValues values_;
};

}  // namespace platform
