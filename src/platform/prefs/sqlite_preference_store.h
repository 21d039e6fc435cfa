#pragma once

#include <filesystem>
#include <string>

#include "platform/prefs/preference_file.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_table.h"

namespace platform {

/// The game's store: one SQLite file.
/// - Opening never fails: every value is loaded into memory at open; reads and writes work
///   on memory.
/// - Save writes all changes and deletions since the last save in one committed transaction
///   (WAL, full synchronous writes); a failed save keeps the changes for the next one.
/// - A file that cannot be opened or read is moved to "<path>.corrupt-<unix time>" with an
///   error in the log, and the store starts empty in a fresh file at the same path.
/// - When not even a fresh file can be made, the store works in memory only and every Save
///   reports why.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  /// Opens or creates the file at path, creating its folder if missing.
  static SqlitePreferenceStore Open(const std::filesystem::path& path);

  int GetInt(std::string_view key, int fallback = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  Status Save() override;

 private:
  SqlitePreferenceStore(std::filesystem::path path, PreferenceFile file);

  std::filesystem::path path_;
  SqliteDatabase db_;      // null when the store runs in memory only
  std::string openError_;  // why db_ is null
  PreferenceValues values_;
  PreferenceKeys changedKeys_;  // set, changed or deleted since the last successful save
};

}  // namespace platform
