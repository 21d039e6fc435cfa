#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/core/status.h"

namespace platform {

/// Moves a database and whichever of its -wal and -shm companions exist aside, to
/// "<path>.corrupt-<unix time>", or, when one of its names is taken, to the first of
/// "<path>.corrupt-<unix time>-2", "-3", ... whose names are all free. The companions keep
/// their suffixes, so the moved copy still opens as a whole. An existing file is never
/// replaced. On success movedTo names the moved main file.
Status MoveDatabaseAside(const std::filesystem::path& path, std::int64_t unixTime,
                         std::filesystem::path& movedTo);

}  // namespace platform
