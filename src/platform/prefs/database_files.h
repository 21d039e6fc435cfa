#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/core/status.h"

namespace platform {

/// Where a damaged database is moved so a fresh one can take its place:
/// "<path>.corrupt-<unix time>".
std::filesystem::path CorruptCopyPath(const std::filesystem::path& path, std::int64_t unixTime);
/// Renames a database and whichever of its -wal and -shm companions exist, keeping the
/// companions' suffixes so the moved copy still opens as a whole.
Status MoveDatabaseFiles(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
