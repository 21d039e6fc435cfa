#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/prefs/preference_values.h"
#include "platform/prefs/sqlite_handles.h"

namespace platform {

/// What opening a preferences database found.
enum class PreferenceFileState {
  Writable,  // open, read, and ready for saves
  ReadOnly,  // read, but it cannot be written (its or its folder's rights, a full disk)
  Damaged,   // SQLite reports the file damaged or not a database
  InUse,     // another process still held a lock on it when the busy timeout ran out
  Unusable,  // cannot be opened, created or read for another reason
};

/// A preferences database opened for use: the connection and every value it held.
struct PreferenceFile {
  SqliteDatabase db;        // open only when Writable
  PreferenceValues values;  // what was read, when Writable or ReadOnly
  PreferenceFileState state = PreferenceFileState::Unusable;
  std::string error;  // why the file is not Writable
};

/// Opens or creates the database at path in WAL mode with full synchronous writes, loads every
/// value and makes sure it has the preferences table under the write lock, waiting up to
/// busyTimeout for locks held by other processes (the connection keeps that timeout). A file that
/// cannot be written but can be read (a full disk included) is read through a read-only connection.
/// A damaged file has its WAL checkpointed into it when SQLite can, so the main file alone holds
/// every row.
PreferenceFile OpenPreferenceFile(const std::filesystem::path& path,
                                  std::chrono::milliseconds busyTimeout);

}  // namespace platform
