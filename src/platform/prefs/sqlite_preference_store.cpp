/*
 * Keeps preferences in memory and writes their changes to one SQLite file. Opening makes the
 * folder, checks what stands at the path, loads the file, moves a damaged one aside for a single
 * new try, logs any trouble and builds the store from the result. Saving writes the changed keys
 * over the connection kept from opening, and forgets them only once the write has worked. A store
 * without a connection still holds its values, and its saves return the reason they cannot be
 * made.
 */
#include "platform/prefs/sqlite_preference_store.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "platform/log/debug_log.h"
#include "platform/prefs/closing_checkpoint.h"
#include "platform/prefs/database_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::int64_t UnixTimeNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

// Without following links, the answer is about the link itself, not its target. The error code
// keeps a failed lookup from throwing; the type it then gives is not regular, so CheckRegularFile
// refuses the path unless nothing is there.
fs::file_type TypeAt(const fs::path& path, bool followLinks) {
  std::error_code error;
  return (followLinks ? fs::status(path, error) : fs::symlink_status(path, error)).type();
}

// A missing folder is not reported here: opening the file fails and says so.
void CreateParentFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
}

// Only a regular file, or a link to one, is opened: SQLite would write beside anything else
// (a device, a folder) or through a link to nothing.
Status CheckRegularFile(const fs::path& path) {
  const fs::file_type own = TypeAt(path, false);
  // Nothing at the path is fine: a first run has no file yet.
  if (own == fs::file_type::not_found || own == fs::file_type::regular) return Status::Ok();
  // A link to nothing fails here, since following it gives not_found.
  if (own == fs::file_type::symlink && TypeAt(path, true) == fs::file_type::regular) {
    return Status::Ok();
  }
  return Status::Error("it is not a regular file");
}

PreferenceFile MemoryOnly(std::string error) {
  return {nullptr, {}, PreferenceFileState::Unusable, std::move(error)};
}

// Renames only a regular file at the path itself; a link is left alone, as is its target.
PreferenceFile MoveAsideAndReopen(const fs::path& path, const std::string& reason,
                                  std::chrono::milliseconds busyTimeout) {
  const std::string what = "it is damaged (" + reason + ")";
  // CheckRegularFile lets a link to a regular file through, so the path's own type is tested again
  // before anything is renamed.
  if (TypeAt(path, false) != fs::file_type::regular) {
    return MemoryOnly(what + " and is a link, so it is left as it is");
  }
  fs::path destination;
  if (Status moved = MoveDatabaseAside(path, UnixTimeNow(), destination); !moved) {
    return MemoryOnly(what + " and could not be moved aside: " + moved.message());
  }
  DebugLog::Error("Preferences file " + path.string() + " is unreadable (" + reason +
                  "); moved it to " + destination.string() + " and started with empty progress");
  PreferenceFile fresh = OpenPreferenceFile(path, busyTimeout);
  // A fresh file that is damaged as well is not moved aside again. Calling it Unusable ends the
  // attempts after one and keeps Damaged from ever reaching the store.
  if (fresh.state == PreferenceFileState::Damaged) fresh.state = PreferenceFileState::Unusable;
  return fresh;
}

void ReportState(const fs::path& path, const PreferenceFile& file) {
  const std::string name = "Preferences file " + path.string();
  switch (file.state) {
    case PreferenceFileState::Writable:
      return;
    case PreferenceFileState::ReadOnly:
      DebugLog::Error(name + " cannot be written (" + file.error +
                      "); progress is read from it, but changes cannot be saved");
      return;
    case PreferenceFileState::InUse:
      DebugLog::Error(name + " is in use by another process (" + file.error +
                      "); it is left untouched");
      return;
    // OpenRegularFile turns Damaged into another state, so in practice Unusable is what arrives
    // here.
    case PreferenceFileState::Damaged:
    case PreferenceFileState::Unusable:
      DebugLog::Error("Cannot use preferences file " + path.string() + " (" + file.error +
                      "); progress is kept in memory only");
      return;
  }
}

PreferenceFile OpenRegularFile(const fs::path& path, std::chrono::milliseconds busyTimeout) {
  if (Status regular = CheckRegularFile(path); !regular) return MemoryOnly(regular.message());
  PreferenceFile file = OpenPreferenceFile(path, busyTimeout);
  // Only Damaged leads to a rename; a file that is in use or read-only goes back to the caller
  // untouched.
  if (file.state != PreferenceFileState::Damaged) return file;
  return MoveAsideAndReopen(path, file.error, busyTimeout);
}

std::string SaveError(const fs::path& path, PreferenceFileState state, const std::string& why) {
  if (state == PreferenceFileState::ReadOnly) {
    return "Cannot save preferences: " + path.string() + " cannot be written (" + why + ")";
  }
  return "Preferences are kept in memory only: " + why;
}

}  // namespace

SqlitePreferenceStore SqlitePreferenceStore::Open(const fs::path& path,
                                                  std::chrono::milliseconds busyTimeout) {
  // SQLite creates a missing file but not its folder, so this has to come first.
  CreateParentFolder(path);
  PreferenceFile file = OpenRegularFile(path, busyTimeout);
  ReportState(path, file);
  return SqlitePreferenceStore(path, std::move(file));
}

// Members are initialised in the order the class declares them, and fileError_ looks at db_, so
// db_ must stay declared before it. With a connection, any error text in the file is dropped.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, PreferenceFile file)
    : ChangeTrackingStore(std::move(file.values)),
      path_(std::move(path)),
      db_(std::move(file.db)),
      fileState_(file.state),
      fileError_(db_ ? std::string() : std::move(file.error)) {
  // Saves never wait for a lock: one that finds the file locked fails at once, and its changes
  // go with the next save, so a lock held elsewhere never stalls a frame.
  if (db_) sqlite3_busy_timeout(db_.get(), 0);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  CloseAfterCheckpoint(std::move(db_));
}

Status SqlitePreferenceStore::Save() {
  // Only a read-only file is tried again. A store that opened as InUse or Unusable stays in memory
  // for its whole life.
  if (!db_ && fileState_ == PreferenceFileState::ReadOnly) ReopenForSaves();
  // This comes before the test for changes, so a store without a connection reports its error even
  // when there is nothing to write.
  if (!db_) return Status::Error(SaveError(path_, fileState_, fileError_));
  if (changedKeys().empty()) return Status::Ok();
  if (Status written = WritePreferences(db_.get(), values(), changedKeys()); !written) {
    return Status::Error("Cannot save preferences to " + path_.string() + ": " + written.message());
  }
  // Reached only after a successful write; forgetting earlier would lose the changes of a failed
  // save.
  ForgetChanges();
  return Status::Ok();
}

void SqlitePreferenceStore::ReopenForSaves() {
  // The values loaded along with the file are dropped, since those in memory include changes the
  // file has not received.
  PreferenceFile file = OpenPreferenceFile(path_, std::chrono::milliseconds(0));
  if (file.state != PreferenceFileState::Writable) {
    // The state stays ReadOnly whatever the new attempt found, so the next save tries again. A
    // file found damaged here is not moved aside.
    fileError_ = std::move(file.error);
    return;
  }
  db_ = std::move(file.db);  // opened without waits, as saves are made
  fileState_ = PreferenceFileState::Writable;
  fileError_.clear();
  DebugLog::Info("Preferences file " + path_.string() + " can be written again");
}

}  // namespace platform
