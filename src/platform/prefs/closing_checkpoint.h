#pragma once

#include "platform/prefs/sqlite_handles.h"

namespace platform {

/// Closes the store's connection for saves. Its WAL is durable already (every save synced it),
/// so it is copied into the main file without the sync of the WAL that SQLite's own closing
/// checkpoint would make first; the main file is synced before the close removes the WAL. A WAL
/// that cannot be copied whole (another process reads the file) or a main file that cannot be
/// synced keeps its WAL beside the file, for the next start to read.
void CloseAfterCheckpoint(SqliteDatabase db);

}  // namespace platform
