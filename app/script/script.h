#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bistro {

/// Where a pointer command acts: the centre of the object at an ObjectPath from a scene root,
/// or a point in screen pixels.
struct ScriptTarget {
  std::string path;
  float x = 0;
  float y = 0;
  bool isPoint() const { return path.empty(); }
};

/// One line of a script, already checked for its shape.
struct ScriptCommand {
  enum class Kind {
    Wait,
    Frames,
    Tap,
    TapText,
    Press,
    Release,
    Hold,
    Drag,
    Move,
    ExpectScene,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    ExpectPref,
    ExpectNoPref,
    ExpectLog,
    ExpectTextsFit,
    Screenshot,
    ClockSet,
    ClockAdvance,
    AdsVideo,
    AdsOutcome,
    App,
    PrefSet,
    Call,
  };
  int line = 0;
  Kind kind = Kind::Wait;
  std::vector<std::string> words;  // the arguments, unquoted
  double number = 0;               // seconds, frames or hours
  ScriptTarget from;               // tap, press, release, hold, drag
  ScriptTarget to;                 // drag
};

struct Script {
  std::vector<ScriptCommand> commands;
};

/// A script line that could not be read.
struct ScriptError {
  int line = 0;
  std::string message;
};

/// The child's position a path step gives ("#2" for the third child), or nullopt when the
/// step after its "#" is not a whole number written in digits.
std::optional<std::size_t> ChildPosition(std::string_view step);

/// The longest line a script may have, in bytes.
inline constexpr std::size_t kMostScriptLine = 64 * 1024;

/// Reads a script's commands from a stream one line at a time, as it plays: one command per
/// line, `#` comments and blank lines allowed. A script of any length takes no more memory than
/// its longest line, and a line is read only once the commands before it have run.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& lines) : lines_(lines) {}

  /// The next command; a ScriptError for a malformed or unknown line (the script stops there);
  /// nullopt after the last line.
  std::optional<std::variant<ScriptCommand, ScriptError>> Next();

 private:
  std::istream& lines_;
  int line_ = 0;
};

/// Reads a whole script from its text. Returns the script, or the first malformed or unknown
/// line.
std::variant<Script, ScriptError> ParseScript(const std::string& text);

}  // namespace bistro
