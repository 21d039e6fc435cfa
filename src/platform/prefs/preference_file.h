#pragma once

#include <filesystem>
#include <string>

#include "platform/prefs/preference_values.h"
#include "platform/prefs/sqlite_handles.h"

namespace platform {

/// A preferences database opened for use: the connection and every value it held.
struct PreferenceFile {
  SqliteDatabase db;  // null when the file could not be opened or read
  PreferenceValues values;
  std::string error;  // why db is null
};

/// Opens or creates the database at path in WAL mode with full synchronous writes, makes sure
/// it has the preferences table and loads every value. Any failure leaves db null.
PreferenceFile OpenPreferenceFile(const std::filesystem::path& path);

}  // namespace platform
