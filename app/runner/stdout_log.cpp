/*
 * Writes log lines and scene loads to standard output, both through one helper that ends and
 * flushes every line.
 */
#include "runner/stdout_log.h"

#include <cstdio>
#include <string>

namespace bistro {
namespace {

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  // Piped output is block-buffered, so without this flush lines could be lost in a crash.
  std::fflush(stdout);
}

}  // namespace

void StdoutLog::Write(const platform::LogLine& line) {
  PrintLine(platform::FormatLogLine(
      line.gameTime, std::string(platform::LogLevelName(line.level)) + ": " + line.message));
}

void StdoutLog::PrintSceneLoad(double gameTime, const std::string& sceneName) {
  PrintLine(platform::FormatLogLine(gameTime, "scene " + sceneName));
}

}  // namespace bistro
