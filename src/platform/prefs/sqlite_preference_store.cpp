#include "platform/prefs/sqlite_preference_store.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "platform/log/debug_log.h"
#include "platform/prefs/database_files.h"

namespace platform {
namespace {

std::int64_t UnixTimeNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// A missing folder is not reported here: opening the file fails and says so.
void CreateParentFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
}

bool MoveAside(const std::filesystem::path& path, const std::string& reason) {
  const std::filesystem::path destination = CorruptCopyPath(path, UnixTimeNow());
  if (Status moved = MoveDatabaseFiles(path, destination); !moved) {
    DebugLog::Error("Preferences file " + path.string() + " is unreadable (" + reason +
                    ") and could not be moved aside: " + moved.message());
    return false;
  }
  DebugLog::Error("Preferences file " + path.string() + " is unreadable (" + reason +
                  "); moved it to " + destination.string() + " and started with empty progress");
  return true;
}

PreferenceFile OpenOrReplace(const std::filesystem::path& path) {
  PreferenceFile file = OpenPreferenceFile(path);
  if (file.db || !Exists(path) || !MoveAside(path, file.error)) return file;
  return OpenPreferenceFile(path);
}

}  // namespace

SqlitePreferenceStore SqlitePreferenceStore::Open(const std::filesystem::path& path) {
  CreateParentFolder(path);
  PreferenceFile file = OpenOrReplace(path);
  if (!file.db) {
    DebugLog::Error("Cannot create preferences file " + path.string() + " (" + file.error +
                    "); progress is kept in memory only");
  }
  return SqlitePreferenceStore(path, std::move(file));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, PreferenceFile file)
    : path_(std::move(path)),
      db_(std::move(file.db)),
      openError_(std::move(file.error)),
      values_(std::move(file.values)) {}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
  return values_.GetInt(key, fallback);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  values_.Set(key, value);
  changedKeys_.emplace(key);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
  return values_.GetString(key, fallback);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.Set(key, std::string(value));
  changedKeys_.emplace(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  return values_.Contains(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  values_.Erase(key);
  changedKeys_.emplace(key);
}

Status SqlitePreferenceStore::Save() {
  if (!db_) return Status::Error("Preferences are kept in memory only: " + openError_);
  if (changedKeys_.empty()) return Status::Ok();
  if (Status written = WritePreferences(db_.get(), values_, changedKeys_); !written) {
    return Status::Error("Cannot save preferences to " + path_.string() + ": " + written.message());
  }
  changedKeys_.clear();
  return Status::Ok();
}

}  // namespace platform
