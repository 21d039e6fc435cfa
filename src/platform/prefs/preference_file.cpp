#include "platform/prefs/preference_file.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "platform/prefs/preference_table.h"

namespace platform {
namespace {

constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr int kReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;

// Closing the last connection checkpoints the WAL and deletes it. Until the file is known to be
// ours that stays off, so a file that is moved aside keeps its WAL with any data in it.
void SetCheckpointOnClose(sqlite3* db, bool enabled) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

// What the error of the connection's last failed call says about the file.
PreferenceFileState StateAfterError(sqlite3* db) {
  switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return PreferenceFileState::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return PreferenceFileState::InUse;
    case SQLITE_READONLY:
    case SQLITE_FULL:   // a full disk, as when SQLite writes its WAL or journal
    case SQLITE_IOERR:  // as when it cannot grow the WAL's index on a full disk
      return PreferenceFileState::ReadOnly;
    default:  // errors of our own, such as a table that is not ours, land here too
      return PreferenceFileState::Unusable;
  }
}

PreferenceFile Failed(PreferenceFileState state, const Status& error,
                      PreferenceValues values = {}) {
  return {nullptr, std::move(values), state, error.message()};
}

// A URI naming the file, for the read-only ways of opening it.
std::string FileUri(const std::filesystem::path& path, const char* query) {
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?" + query;
}

Status OpenConnection(const std::string& name, int flags, std::chrono::milliseconds busyTimeout,
                      SqliteDatabase& db) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
  db.reset(opened);  // SQLite hands out a handle even when opening fails; it must be closed.
  if (result != SQLITE_OK) return SqliteError(opened);
  SetCheckpointOnClose(opened, false);
  sqlite3_busy_timeout(opened, static_cast<int>(busyTimeout.count()));
  return Status::Ok();
}

// Whether the file holds nothing yet: a new game's, just created.
bool HoldsNothing(sqlite3* db) {
  SqliteStatement pages = PrepareSql(db, "PRAGMA page_count");
  return pages && sqlite3_step(pages.get()) == SQLITE_ROW &&
         sqlite3_column_int(pages.get(), 0) == 0;
}

// WAL with full sync makes every committed save durable, so a killed game loses nothing. The
// table is made sure of under the write lock, so a file whose lock another process holds
// longer than the busy timeout is found in use now rather than at every save. A new file is
// set up without syncing the disk: until the first save it holds no progress that a power cut
// could lose, and a file left damaged by one is moved aside at the next start.
Status PrepareForSaves(sqlite3* db) {
  const bool fresh = HoldsNothing(db);
  if (fresh) ExecuteSql(db, "PRAGMA synchronous = OFF");
  if (Status journal = ExecuteSql(db, "PRAGMA journal_mode = WAL"); !journal) return journal;
  if (sqlite3_db_readonly(db, "main") == 1) return Status::Error("the file cannot be written");
  // A failure keeps its error on the connection, which tells why (StateAfterError).
  if (Status table = RunInWriteTransaction(db, [db] { return CreatePreferenceTable(db); });
      !table) {
    return table;
  }
  return ExecuteSql(db, "PRAGMA synchronous = FULL");
}

// A WAL-mode file in a folder that cannot be written, or on a full disk, opens only read-only,
// and without a -shm file SQLite can use only as immutable (which ignores a -wal file that
// SQLite could not read anyway).
PreferenceFile ReadWithoutWriting(const std::filesystem::path& path,
                                  std::chrono::milliseconds busyTimeout, const Status& why) {
  for (const char* query : {"mode=ro", "immutable=1"}) {
    SqliteDatabase db;
    PreferenceValues values;
    if (OpenConnection(FileUri(path, query), kReadOnly, busyTimeout, db) &&
        ReadPreferences(db.get(), values)) {
      return Failed(PreferenceFileState::ReadOnly, why, std::move(values));
    }
  }
  return Failed(PreferenceFileState::Unusable, why);
}

// Copies the WAL's rows into the main file, so a copy of the main file alone holds them all;
// the WAL itself is kept as it is.
void CheckpointIntoMainFile(sqlite3* db) {
  sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Reads before the first write, so a file that is not ours is left untouched.
PreferenceFile OpenAndLoad(const std::filesystem::path& path,
                           std::chrono::milliseconds busyTimeout) {
  PreferenceFile file;
  if (Status opened = OpenConnection(path.string(), kReadWrite, busyTimeout, file.db); !opened) {
    return Failed(StateAfterError(file.db.get()), opened);
  }
  if (Status read = ReadPreferences(file.db.get(), file.values); !read) {
    const PreferenceFileState state = StateAfterError(file.db.get());
    if (state == PreferenceFileState::ReadOnly) return ReadWithoutWriting(path, busyTimeout, read);
    if (state == PreferenceFileState::Damaged) CheckpointIntoMainFile(file.db.get());
    return Failed(state, read);
  }
  if (Status prepared = PrepareForSaves(file.db.get()); !prepared) {
    if (StateAfterError(file.db.get()) == PreferenceFileState::InUse) {
      return Failed(PreferenceFileState::InUse, prepared);
    }
    // What was read stays usable; only saving is not possible.
    return Failed(PreferenceFileState::ReadOnly, prepared, std::move(file.values));
  }
  file.state = PreferenceFileState::Writable;
  return file;
}

}  // namespace

PreferenceFile OpenPreferenceFile(const std::filesystem::path& path,
                                  std::chrono::milliseconds busyTimeout) {
  PreferenceFile file = OpenAndLoad(path, busyTimeout);
  if (file.db) SetCheckpointOnClose(file.db.get(), true);
  return file;
}

}  // namespace platform
