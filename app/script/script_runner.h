#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/log/debug_log.h"
#include "script/script.h"
#include "script/script_host.h"

namespace bistro {

/// Plays a script against the running game: pointer commands go through the normal input
/// path, expectations read what a player would see. Stops at the first failed line.
class ScriptRunner {
 public:
  explicit ScriptRunner(ScriptHost& host) : host_(host) {}

  /// Runs every command; returns the failure ("line 7: expected ..., found ...") or nullopt.
  std::optional<std::string> Run(const Script& script);
  /// Reads and runs the commands one after another, each line read once the one before has
  /// run; returns the first failure or unreadable line ("line 9: unknown command ...").
  std::optional<std::string> Run(ScriptReader& reader);

 private:
  /// Runs one command; returns its failure with its line, or nullopt.
  std::optional<std::string> Play(const ScriptCommand& command);
  /// Runs one command; returns what went wrong, or an empty string.
  std::string Execute(const ScriptCommand& command);
  std::string Pointer(const ScriptCommand& command);
  std::string Expect(const ScriptCommand& command);
  std::string ExpectLog(const std::string& text);
  std::string ExpectTextsFit();
  std::string Device(const ScriptCommand& command);
  void Frames(long count);
  void Seconds(double seconds);
  /// Moves the held pointer from one point to another, evenly over the frames of `seconds`.
  void MovePointer(platform::Vec2 from, platform::Vec2 to, double seconds);

  ScriptHost& host_;
  platform::ScopedLogCapture log_;
  std::size_t logSeen_ = 0;
};

}  // namespace bistro
