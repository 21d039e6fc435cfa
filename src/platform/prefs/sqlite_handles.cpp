/*
 * Wraps SQLite's C calls so that failures come back as a Status with SQLite's own message.
 */
#include "platform/prefs/sqlite_handles.h"

namespace platform {

Status SqliteError(sqlite3* db) {
  return Status::Error(sqlite3_errmsg(db));
}

Status ExecuteSql(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return Status::Ok();
  Status error = Status::Error(message ? message : sqlite3_errmsg(db));
  // SQLite allocates the message, so it must be freed by SQLite, after the error has been built
  // from it; freeing null does nothing.
  sqlite3_free(message);
  return error;
}

SqliteStatement PrepareSql(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return SqliteStatement(statement);
}

Status StepToDone(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  // Take the message before the reset, which may replace it.
  Status status = done ? Status::Ok() : SqliteError(sqlite3_db_handle(statement));
  sqlite3_reset(statement);
  // A reset keeps the bound values, which would otherwise carry over into the next use.
  sqlite3_clear_bindings(statement);
  return status;
}

Status RunInWriteTransaction(sqlite3* db, const std::function<Status()>& work) {
  // IMMEDIATE takes the write lock up front, so a lock held elsewhere fails here, before work has
  // run and with nothing to roll back.
  if (Status begun = ExecuteSql(db, "BEGIN IMMEDIATE"); !begun) return begun;
  Status done = work();
  if (done) done = ExecuteSql(db, "COMMIT");
  // A failed COMMIT can leave the transaction open, so it is rolled back too. The rollback's own
  // result is dropped to keep the first error.
  if (!done) ExecuteSql(db, "ROLLBACK");
  return done;
}

}  // namespace platform
