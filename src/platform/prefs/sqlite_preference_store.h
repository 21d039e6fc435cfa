#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/prefs/change_tracking_store.h"
#include "platform/prefs/preference_file.h"
#include "platform/prefs/preference_table.h"

namespace platform {

/// The game's store: one SQLite file.
/// - Opening never fails: every value is loaded into memory at open; reads and writes work
///   on memory.
/// - Save writes all changes and deletions since the last save in one committed transaction
///   (WAL, full synchronous writes); a failed save keeps the changes for the next one. A save
///   never waits for a lock: one that finds the file locked fails at once.
/// - Only a regular file that SQLite reports damaged or not a database is moved to
///   "<path>.corrupt-<unix time>" (with its WAL's rows; "-2", "-3", ... added when that name
///   is taken, never replacing a file), with an error in the log, and the store starts empty
///   in a fresh file at the same path.
/// - A file that can be read but not written (its rights, a full disk) is read; each save tries
///   to open it for writing again, and reports why it cannot be made until that works.
/// - A file whose write lock another process still holds after the busy timeout at open is
///   left untouched and the store reports it in use (fileState), so the game can refuse to
///   run on it.
/// - Anything else (a path that is not a regular file, a table that is not ours, a folder
///   where no file can be made) leaves the store in memory only; every Save reports why.
class SqlitePreferenceStore : public ChangeTrackingStore {
 public:
  static constexpr std::chrono::milliseconds kBusyTimeout{2000};

  /// Opens or creates the file at path, creating its folder if missing; waits up to
  /// busyTimeout for a lock held by another process, at open only.
  static SqlitePreferenceStore Open(const std::filesystem::path& path,
                                    std::chrono::milliseconds busyTimeout = kBusyTimeout);
  SqlitePreferenceStore(SqlitePreferenceStore&&) = default;
  SqlitePreferenceStore& operator=(SqlitePreferenceStore&&) = delete;
  /// Copies the WAL into the main file and removes it, with one sync of the disk.
  ~SqlitePreferenceStore() override;

  /// Writable, ReadOnly, InUse or Unusable (memory only); never Damaged.
  PreferenceFileState fileState() const { return fileState_; }
  /// Why the file is not Writable; empty when it is.
  const std::string& fileError() const { return fileError_; }

  Status Save() override;
  /// Whether a connection for saves is open: false for a file that could only be read, or a
  /// store in memory only.
  bool CanSave() const override { return db_ != nullptr; }

 private:
  SqlitePreferenceStore(std::filesystem::path path, PreferenceFile file);
  /// For a file that could only be read: opens it for writing, without waiting for locks, and
  /// keeps the values in memory, which hold every change since. Leaves why not in fileError.
  void ReopenForSaves();

  std::filesystem::path path_;
  SqliteDatabase db_;  // null unless the file is Writable
  PreferenceFileState fileState_;
  std::string fileError_;
};

}  // namespace platform
