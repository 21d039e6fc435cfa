#include "script/script_file.h"

#include <fstream>
#include <sstream>

#include "script/script_runner.h"

namespace bistro {

std::string RunScriptFile(const std::string& file, ScriptHost& host) {
  std::ifstream in(file);
  if (!in) return file + ": cannot read the script";
  std::stringstream text;
  text << in.rdbuf();
  const auto parsed = ParseScript(text.str());
  if (const auto* error = std::get_if<ScriptError>(&parsed)) {
    return file + " line " + std::to_string(error->line) + ": " + error->message;
  }
  ScriptRunner runner(host);
  if (auto failure = runner.Run(std::get<Script>(parsed))) return file + " " + *failure;
  return "";
}

}  // namespace bistro
