#pragma once

#include <sqlite3.h>

#include <functional>
#include <memory>

#include "platform/core/status.h"

namespace platform {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// An owned connection, closed when the handle dies.
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
/// An owned prepared statement; it must die before its connection.
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

/// An error carrying the connection's last SQLite message.
Status SqliteError(sqlite3* db);
/// Runs fixed SQL with no parameters: pragmas, schema and transaction control only.
Status ExecuteSql(sqlite3* db, const char* sql);
/// Prepares one statement; null on failure, with the reason in sqlite3_errmsg.
SqliteStatement PrepareSql(sqlite3* db, const char* sql);
/// Steps a statement that returns no rows, then resets it and clears its bindings for reuse.
Status StepToDone(sqlite3_stmt* statement);
/// Runs work between BEGIN IMMEDIATE and COMMIT, rolling back when a step fails, so it writes
/// all or nothing. The write lock is waited for up to the connection's busy timeout.
Status RunInWriteTransaction(sqlite3* db, const std::function<Status()>& work);

}  // namespace platform
