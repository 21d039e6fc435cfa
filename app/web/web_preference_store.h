#pragma once

#include <set>
#include <string>

#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_values.h"

namespace bistro {

/// The page's progress store: the browser's local storage, one item per key
/// ("tiny-bistro/KEY" holding {"kind":"int"|"string","value":...}), the same keys and kinds as
/// the desktop's SQLite file. Every value is read at open; reads and writes work on memory and
/// Save writes the keys changed or deleted since the last save. A browser that refuses its
/// storage (private modes may) keeps progress in memory and every Save says so; under Node.js
/// progress lives in memory for the run, as in the engine's test store.
class WebPreferenceStore : public platform::PreferenceStore {
 public:
  WebPreferenceStore();

  int GetInt(std::string_view key, int fallback = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  platform::Status Save() override;

 private:
  platform::PreferenceValues values_;
  std::set<std::string, std::less<>> changed_;
};

}  // namespace bistro
