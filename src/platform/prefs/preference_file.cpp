#include "platform/prefs/preference_file.h"

#include "platform/prefs/preference_table.h"

namespace platform {
namespace {

// Closing the last connection checkpoints the WAL and deletes it. Until the file is known to be
// ours that stays off, so a file that is moved aside keeps its WAL with any data in it.
void SetCheckpointOnClose(sqlite3* db, bool enabled) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

Status OpenConnection(const std::filesystem::path& path, SqliteDatabase& db) {
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(opened);  // SQLite hands out a handle even when opening fails; it must be closed.
  if (result != SQLITE_OK) return SqliteError(opened);
  SetCheckpointOnClose(opened, false);
  return Status::Ok();
}

// WAL with full sync makes every committed save durable, so a killed game loses nothing.
Status ConfigureConnection(sqlite3* db) {
  if (Status journal = ExecuteSql(db, "PRAGMA journal_mode = WAL"); !journal) return journal;
  return ExecuteSql(db, "PRAGMA synchronous = FULL");
}

// Reads before the first write, so a file that is not ours is moved aside untouched.
Status OpenAndLoad(const std::filesystem::path& path, PreferenceFile& file) {
  if (Status opened = OpenConnection(path, file.db); !opened) return opened;
  if (Status read = ReadPreferences(file.db.get(), file.values); !read) return read;
  if (Status configured = ConfigureConnection(file.db.get()); !configured) return configured;
  return CreatePreferenceTable(file.db.get());
}

}  // namespace

PreferenceFile OpenPreferenceFile(const std::filesystem::path& path) {
  PreferenceFile file;
  if (Status loaded = OpenAndLoad(path, file); !loaded) return {nullptr, {}, loaded.message()};
  SetCheckpointOnClose(file.db.get(), true);
  return file;
}

}  // namespace platform
