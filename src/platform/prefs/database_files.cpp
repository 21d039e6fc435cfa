#include "platform/prefs/database_files.h"

#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The main file goes last: a game killed part way through never leaves a WAL at the path
// without its main file, which SQLite would discard when it makes a fresh file there.
constexpr const char* kSuffixes[] = {"-wal", "-shm", ""};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path suffixed = path;
  suffixed += suffix;
  return suffixed;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The copy's name for its attempt-th candidate, counted from 1.
fs::path CandidateName(const fs::path& path, std::int64_t unixTime, int attempt) {
  std::string suffix = ".corrupt-" + std::to_string(unixTime);
  if (attempt > 1) suffix += "-" + std::to_string(attempt);
  return WithSuffix(path, suffix);
}

bool AllNamesFree(const fs::path& copy) {
  for (const char* suffix : kSuffixes) {
    if (Exists(WithSuffix(copy, suffix))) return false;
  }
  return true;
}

// A new hard link, then the old name goes: the link fails where the new name is taken, so
// nothing there is replaced, as a rename would.
Status MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_hard_link(from, to, error);
  if (!error) fs::remove(from, error);
  return error ? Status::Error(to.string() + ": " + error.message()) : Status::Ok();
}

}  // namespace

Status MoveDatabaseAside(const fs::path& path, std::int64_t unixTime, fs::path& movedTo) {
  int attempt = 1;
  while (!AllNamesFree(CandidateName(path, unixTime, attempt))) ++attempt;
  const fs::path copy = CandidateName(path, unixTime, attempt);
  for (const char* suffix : kSuffixes) {
    const fs::path source = WithSuffix(path, suffix);
    if (!Exists(source)) continue;
    if (Status moved = MoveWithoutReplacing(source, WithSuffix(copy, suffix)); !moved) {
      return moved;
    }
  }
  movedTo = copy;
  return Status::Ok();
}

}  // namespace platform
