#pragma once

#include <sqlite3.h>

#include "platform/core/status.h"
#include "platform/prefs/preference_values.h"

namespace platform {

/// Loads every row into values without writing to the file. A missing table reads as empty; a
/// table without the columns key (the primary key), kind and value is an error: the file is not
/// one of ours. Other columns are a newer version's and are ignored. A row whose value is not of
/// a kind this game reads (an int beyond 32 bits, a kind added later) is skipped with a warning
/// naming its key, and stays in the file as it is.
Status ReadPreferences(sqlite3* db, PreferenceValues& values);
/// Creates the preferences table when it is missing.
Status CreatePreferenceTable(sqlite3* db);
/// Writes the current value of each key, or deletes its row when the key is gone, in one
/// committed transaction; on failure nothing is written.
Status WritePreferences(sqlite3* db, const PreferenceValues& values, const PreferenceKeys& keys);

}  // namespace platform
