/*
 * Carries preferences between an SQLite table and PreferenceValues. Reading checks the table's
 * columns before it touches a row, so a table of another shape is refused as a whole, while a
 * single unreadable row is only skipped. Writing walks the given keys inside one write
 * transaction, and whether a key is still among the values decides between upsert and delete. The
 * table must exist before WritePreferences, whose statements cannot be prepared without it;
 * reading does not create it.
 */
#include "platform/prefs/preference_table.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_handles.h"

namespace platform {
namespace {

// The value column has no declared type, so SQLite stores what is bound unconverted: the string
// "12" stays text and the int 12 stays an integer, which ReadValue depends on.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'string')), "
    "value NOT NULL) WITHOUT ROWID";
// For a missing table this gives no rows rather than an error. pk is 0 for a column outside the
// primary key.
constexpr const char* kListColumns =
    "SELECT name, pk FROM pragma_table_info('preferences') ORDER BY cid";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM preferences";
// Updating in place, rather than replacing the row, leaves the values of columns this statement
// does not name as they were.
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";

// The columns the game reads, as DescribeColumns names them (the primary key starred). A newer
// version may add others.
constexpr std::string_view kNeededColumns[] = {"key*", "kind", "value"};
constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The byte count is taken after the text call, so it is the length of the UTF-8 form, and text
  // with a zero byte inside is kept whole. NULL reads as empty.
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// Empty when the table does not exist.
Status DescribeColumns(sqlite3* db, std::vector<std::string>& columns) {
  SqliteStatement list = PrepareSql(db, kListColumns);
  if (!list) return SqliteError(db);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(list.get())) == SQLITE_ROW) {
    const bool primaryKey = sqlite3_column_int(list.get(), 1) != 0;
    // The star lets one text comparison check name and role together: a plain "key" column does
    // not match "key*".
    columns.push_back(ColumnText(list.get(), 0) + (primaryKey ? "*" : ""));
  }
  // The loop also ends on an error, so only SQLITE_DONE means the list is complete.
  return step == SQLITE_DONE ? Status::Ok() : SqliteError(db);
}

std::string JoinColumns(const auto& columns) {
  std::string joined;
  for (std::string_view column : columns) {
    if (!joined.empty()) joined += ',';
    joined += column;
  }
  return joined;
}

Status CheckNeededColumns(const std::vector<std::string>& columns) {
  for (std::string_view needed : kNeededColumns) {
    if (std::find(columns.begin(), columns.end(), needed) == columns.end()) {
      return Status::Error("the preferences table has the columns (" + JoinColumns(columns) +
                           "), not all of (" + JoinColumns(kNeededColumns) + ")");
    }
  }
  return Status::Ok();
}

std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row) {
  const std::string kind = ColumnText(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == kIntKind && type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    // A number beyond int changes in the cast and fails the comparison: 3000000000 would become
    // -1294967296.
    if (number == static_cast<int>(number)) return static_cast<int>(number);
  }
  if (kind == kStringKind && type == SQLITE_TEXT) return ColumnText(row, 2);
  return std::nullopt;
}

Status ReadRows(sqlite3* db, PreferenceValues& values) {
  SqliteStatement select = PrepareSql(db, kSelectAll);
  if (!select) return SqliteError(db);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    const std::string key = ColumnText(select.get(), 0);
    std::optional<PreferenceValue> value = ReadValue(select.get());
    if (value) {
      values.Set(key, std::move(*value));
    } else {
      // The key stays out of values, so reads of it see their fall-back, and one odd row does not
      // stop the rest from loading.
      DebugLog::Warning("Preferences: skipped key '" + key +
                        "': its value does not read as kind '" + ColumnText(select.get(), 1) +
                        "'; the row stays in the file as it is");
    }
  }
  return step == SQLITE_DONE ? Status::Ok() : SqliteError(db);
}

void BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
  // The length is passed because a string_view need not end in a zero byte, and SQLITE_TRANSIENT
  // has SQLite copy the text before this call returns.
  sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

Status UpsertRow(sqlite3_stmt* upsert, std::string_view key, const PreferenceValue& value) {
  BindText(upsert, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    BindText(upsert, 2, kIntKind);
    sqlite3_bind_int(upsert, 3, *number);
  } else {
    BindText(upsert, 2, kStringKind);
    BindText(upsert, 3, std::get<std::string>(value));
  }
  return StepToDone(upsert);
}

Status DeleteRow(sqlite3_stmt* remove, std::string_view key) {
  BindText(remove, 1, key);
  return StepToDone(remove);
}

Status WriteRows(sqlite3* db, const PreferenceValues& values, const PreferenceKeys& keys) {
  SqliteStatement upsert = PrepareSql(db, kUpsert);
  if (!upsert) return SqliteError(db);
  SqliteStatement remove = PrepareSql(db, kDelete);
  if (!remove) return SqliteError(db);
  // One pair of statements serves the whole run of keys. Deleting a key that never had a row
  // succeeds, and the first failure ends the loop so that the transaction is not committed.
  for (const std::string& key : keys) {
    const PreferenceValue* value = values.Find(key);
    Status written = value ? UpsertRow(upsert.get(), key, *value) : DeleteRow(remove.get(), key);
    if (!written) return written;
  }
  return Status::Ok();
}

}  // namespace

Status ReadPreferences(sqlite3* db, PreferenceValues& values) {
  std::vector<std::string> columns;
  if (Status described = DescribeColumns(db, columns); !described) return described;
  // A new file has no table yet and must pass as empty here, before the column check would refuse
  // it.
  if (columns.empty()) return Status::Ok();
  if (Status shaped = CheckNeededColumns(columns); !shaped) return shaped;
  return ReadRows(db, values);
}

Status CreatePreferenceTable(sqlite3* db) {
  return ExecuteSql(db, kCreateTable);
}

Status WritePreferences(sqlite3* db, const PreferenceValues& values, const PreferenceKeys& keys) {
  return RunInWriteTransaction(db, [&] { return WriteRows(db, values, keys); });
}

}  // namespace platform
