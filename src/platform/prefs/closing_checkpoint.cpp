/*
 * Copies the WAL into the main file and syncs that file before the connection closes.
 */
#include "platform/prefs/closing_checkpoint.h"

namespace platform {
namespace {

bool SyncMainFile(sqlite3* db) {
  sqlite3_file* file = nullptr;
  return sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
         file->pMethods && file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

bool CopyWalIntoMainFile(sqlite3* db) {
  int walFrames = -1;
  int copied = -1;
  // A passive checkpoint can return SQLITE_OK after readers held it back: 7 of 10 frames copied is
  // not whole.
  const bool whole = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames,
                                               &copied) == SQLITE_OK &&
                     copied == walFrames;
  return whole && (walFrames == 0 || SyncMainFile(db));
}

}  // namespace

void CloseAfterCheckpoint(SqliteDatabase db) {
  if (!db) return;
  ExecuteSql(db.get(), "PRAGMA synchronous = OFF");  // the syncs are made here
  if (!CopyWalIntoMainFile(db.get())) {
    // Otherwise the close would run its own checkpoint and delete the WAL.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

}  // namespace platform
