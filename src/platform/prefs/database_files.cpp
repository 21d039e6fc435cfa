#include "platform/prefs/database_files.h"

#include <string>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path suffixed = path;
  suffixed += suffix;
  return suffixed;
}

}  // namespace

std::filesystem::path CorruptCopyPath(const std::filesystem::path& path, std::int64_t unixTime) {
  return WithSuffix(path, (".corrupt-" + std::to_string(unixTime)).c_str());
}

Status MoveDatabaseFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The main file goes last: a game killed part way through never leaves a WAL at the path
  // without its main file, which SQLite would discard when it makes a fresh file there.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::filesystem::path source = WithSuffix(from, suffix);
    std::error_code error;
    if (!std::filesystem::exists(source, error)) continue;
    std::filesystem::rename(source, WithSuffix(to, suffix), error);
    if (error) return Status::Error(error.message());
  }
  return Status::Ok();
}

}  // namespace platform
