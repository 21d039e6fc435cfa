#pragma once

#include <string>

#include "runner/run_options.h"

namespace bistro {

/// `bistro export FILE`: writes a copy of the progress (the --prefs file, or the user's) to
/// FILE, a new file: an existing one is never replaced. Prints where the copy went and returns
/// 0; or prints why not to standard error and returns 1. A progress file that another process
/// holds locked returns kCannotStartExitCode.
int RunExport(const RunOptions& options, const std::string& file);

/// `bistro import FILE`: reads the copy in FILE and checks all of it (against the --content
/// folder's catalogue), keeps a backup of the progress in the copies folder beside the
/// progress file, then replaces the progress with the copy's in one save. Prints the backup's
/// path and what was loaded and returns 0; a copy that is refused, a backup that cannot be
/// written or a save that fails changes nothing, prints why to standard error and returns 1.
/// A progress file that another process holds locked returns kCannotStartExitCode.
int RunImport(const RunOptions& options, const std::string& file);

}  // namespace bistro
