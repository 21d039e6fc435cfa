/*
 * Plays a script straight from its open file, so a line that cannot be read stops the run after
 * the commands before it have played.
 */
#include "script/script_file.h"

#include <fstream>

#include "runner/quoted_value.h"
#include "script/script_runner.h"

namespace bistro {

std::string RunScriptFile(const std::string& file, ScriptHost& host) {
  std::ifstream in(file);
  if (!in) return Shortened(file) + ": cannot read the script";
  ScriptReader reader(in);
  ScriptRunner runner(host);
  if (auto failure = runner.Run(reader)) return Shortened(file) + " " + *failure;
  return "";
}

}  // namespace bistro
