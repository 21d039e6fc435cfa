#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "runner/run_options.h"

namespace bistro {

/// What the command line asks for: a run of the game, a check of a content folder, or a copy
/// of the progress written or read.
struct CommandLine {
  RunOptions run;
  std::optional<std::string> validateRoot;  // set by `bistro validate [DIR]`
  std::optional<std::string> exportFile;    // set by `bistro export FILE`
  std::optional<std::string> importFile;    // set by `bistro import FILE`
};

/// Reads the command line. Returns what it asks for, or, after printing the help to `out` or
/// what is wrong with it to `err`, the exit code.
std::variant<CommandLine, int> ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err);

}  // namespace bistro
