/*
 * Turns script text into checked commands. Each line passes from ReadLine through SplitWords to
 * ReadCommand, which finds the command's Shape by its leading words, compares the argument count
 * and lets CheckArguments fill in the number and the targets. The checks report through a
 * `problem` text that stays empty while the command is sound, and the first problem found is the
 * one reported. ScriptReader::Next hands out one command or error at a time, and ParseScript
 * collects them until the first error.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <map>
#include <sstream>

#include "runner/number_text.h"
#include "runner/quoted_value.h"
#include "runner/run_options.h"
#include "script/script.h"

namespace bistro {
namespace {

using Kind = ScriptCommand::Kind;

// Splits a line into words; "double quoted" words may hold spaces and \" escapes.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    // A carriage return counts as space, so outside quotes a line ending in CR LF splits like one
    // ending in LF.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      // A backslash takes the next character as it stands: "a\"b" gives a"b, and \n gives a plain
      // n rather than a new line.
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) return std::nullopt;  // no closing quote
      // The closing quote ends the word even with no space after it, so "a"b gives the two words a
      // and b, while "" gives one empty word.
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

// What a command's number counts, and how much of it a script may ask for at once: bounded so
// every wait ends and every count fits the integers the runner converts it to.
struct Amount {
  // Used in the error text, after "a number of" or the limit.
  const char* unit;
  long most;
  bool whole;
};
constexpr Amount kSeconds{"seconds", kMostSeconds, false};
// The product is 5,184,000, which fits a 32-bit long, and `whole` refuses fractions, so the
// runner's cast to long loses nothing.
constexpr Amount kFrames{"frames", 24L * 60 * 60 * 60, true};
constexpr Amount kHours{"hours", 100L * 366 * 24, false};

// Reads `word` into `number` when it is a finite amount from 0 to amount.most; else sets
// `problem` and returns false.
bool ReadAmount(const std::string& word, const Amount& amount, double& number,
                std::string& problem) {
  // `number` is written on success alone; after a failure it keeps the value it had.
  const std::string found = ", found " + Quoted(word);
  const auto value = ReadDouble(word);
  if (!value) {
    problem = std::string("expected a number of ") + amount.unit + found;
  } else if (!std::isfinite(*value)) {
    // Tested before the range because nan compares false with both limits and would otherwise pass
    // as an amount of seconds or hours.
    problem = std::string("expected a finite number of ") + amount.unit + found;
  } else if (*value < 0 || *value > static_cast<double>(amount.most)) {
    problem = "expected 0 to " + std::to_string(amount.most) + " " + amount.unit + found;
  } else if (amount.whole && *value != std::floor(*value)) {
    // 2.5 differs from its floor 2 and is refused.
    problem = std::string("expected a whole number of ") + amount.unit + found;
  } else {
    number = *value;
    return true;
  }
  return false;
}

// Whether a number converts to a finite float (false for nan and the infinities).
bool FitsFloat(double value) {
  // Comparing with the largest float also turns nan away, since nan compares false. A finite
  // double such as 1e39 fails too, being above about 3.4e38.
  return std::abs(value) <= std::numeric_limits<float>::max();
}

// "x,y" (two numbers) is a screen point, which must be finite; anything else is an ObjectPath.
std::optional<ScriptTarget> ReadTarget(const std::string& word, std::string& problem) {
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) return ScriptTarget{word};
  const auto x = ReadDouble(word.substr(0, comma));
  const auto y = ReadDouble(word.substr(comma + 1));
  // Both halves must be numbers to make a point: "100,200" is x 100 and y 200, while "12,Shop"
  // stays a path, so object names may hold commas.
  if (!x || !y) return ScriptTarget{word};
  if (!FitsFloat(*x) || !FitsFloat(*y)) {
    problem = "expected a point of finite screen pixels, found " + Quoted(word);
    return std::nullopt;
  }
  return ScriptTarget{"", static_cast<float>(*x), static_cast<float>(*y)};
}

// A path's steps below its top-level object may give a child's position ("#2"); empty when
// each of them is a whole number.
std::string CheckPathSteps(const std::string& path) {
  const std::string found = ", found " + Quoted(path);
  if (path.starts_with('#')) {
    // FindFromSceneRoot compares the first step with the names of the root objects, so a position
    // there could not be looked up.
    return "expected a top-level object's name first, not a position" + found;
  }
  for (std::size_t hash = path.find("/#"); hash != std::string::npos;
       hash = path.find("/#", hash + 1)) {
    // The last step has no slash after it, and min turns npos into the path's length. In
    // "Holder/#2/Icon" the hash is at 6 and the end at 9, so the step taken is the two characters
    // "#2".
    const std::size_t end = std::min(path.find('/', hash + 1), path.size());
    if (!ChildPosition(std::string_view(path).substr(hash + 1, end - hash - 1))) {
      return "expected a child's position after \"#\", a whole number from 0" + found;
    }
  }
  return "";
}

// What follows a command's leading words: `arguments` does not count those words, and `usage` is
// quoted in the errors ReadCommand returns.
struct Shape {
  Kind kind;
  std::size_t arguments;
  const char* usage;
};

// Commands by their leading words.
const std::map<std::string, Shape>& Shapes() {
  // `expect`, `clock`, `ads` and `pref` must not become keys by themselves: ReadCommand looks up
  // one word first and would then never try the two-word key.
  static const std::map<std::string, Shape> shapes = {
      {"wait", {Kind::Wait, 1, "wait SECONDS"}},
      {"frames", {Kind::Frames, 1, "frames N"}},
      {"tap", {Kind::Tap, 1, "tap PATH"}},
      {"tap-text", {Kind::TapText, 1, "tap-text \"TEXT\""}},
      {"press", {Kind::Press, 1, "press PATH"}},
      {"release", {Kind::Release, 1, "release PATH"}},
      {"hold", {Kind::Hold, 2, "hold PATH SECONDS"}},
      {"drag", {Kind::Drag, 3, "drag FROM TO SECONDS"}},
      {"move", {Kind::Move, 2, "move PATH SECONDS"}},
      {"expect scene", {Kind::ExpectScene, 1, "expect scene NAME"}},
      {"expect active", {Kind::ExpectActive, 1, "expect active PATH"}},
      {"expect inactive", {Kind::ExpectInactive, 1, "expect inactive PATH"}},
      {"expect text", {Kind::ExpectText, 2, "expect text PATH \"TEXT\""}},
      {"expect pref", {Kind::ExpectPref, 2, "expect pref KEY VALUE"}},
      {"expect nopref", {Kind::ExpectNoPref, 1, "expect nopref KEY"}},
      {"expect log", {Kind::ExpectLog, 1, "expect log \"TEXT\""}},
      {"expect texts-fit", {Kind::ExpectTextsFit, 0, "expect texts-fit"}},
      {"screenshot", {Kind::Screenshot, 1, "screenshot FILE"}},
      {"clock set", {Kind::ClockSet, 1, "clock set YYYY-MM-DDTHH:MM:SS"}},
      {"clock advance", {Kind::ClockAdvance, 1, "clock advance HOURS"}},
      {"ads video", {Kind::AdsVideo, 1, "ads video ready|notready"}},
      {"ads outcome", {Kind::AdsOutcome, 1, "ads outcome finish|skip|fail"}},
      {"app", {Kind::App, 1, "app pause|resume"}},
      {"pref set", {Kind::PrefSet, 2, "pref set KEY VALUE"}},
      {"call", {Kind::Call, 3, "call PATH COMPONENT OPERATION"}},
  };
  return shapes;
}

// Kinds whose first argument ReadTarget reads into `from`. TapText is not among them, because its
// argument is text to look for, not a path or a point.
bool TakesTarget(Kind kind) {
  return kind == Kind::Tap || kind == Kind::Press || kind == Kind::Release || kind == Kind::Hold ||
         kind == Kind::Drag || kind == Kind::Move;
}

// The object paths a command names, once its targets are read.
std::vector<const std::string*> PathsOf(const ScriptCommand& command) {
  // The pointers lead into `command` itself, so they hold only while it lives and its words and
  // targets stay unchanged.
  switch (command.kind) {
    case Kind::ExpectActive:
    case Kind::ExpectInactive:
    case Kind::ExpectText:
    case Kind::Call:
      return {&command.words[0]};
    case Kind::Drag:
      return {&command.from.path, &command.to.path};
    default:
      if (TakesTarget(command.kind)) return {&command.from.path};
      return {};
  }
}

// Checks what only some commands ask of their words; empty when the command is sound.
std::string CheckArguments(ScriptCommand& command) {
  // ReadCommand has already compared the word count with the Shape, so the indexes below exist for
  // each kind.
  const auto& w = command.words;
  std::string problem;
  switch (command.kind) {
    case Kind::Wait:
      ReadAmount(w[0], kSeconds, command.number, problem);
      break;
    case Kind::ClockAdvance:
      ReadAmount(w[0], kHours, command.number, problem);
      break;
    case Kind::Frames:
      ReadAmount(w[0], kFrames, command.number, problem);
      break;
    case Kind::Hold:
    case Kind::Move:
      ReadAmount(w[1], kSeconds, command.number, problem);
      break;
    case Kind::Drag:
      // A drag's destination and seconds are read before its start, so with several bad arguments
      // the destination is reported first.
      if (auto to = ReadTarget(w[1], problem)) command.to = *to;
      if (problem.empty()) ReadAmount(w[2], kSeconds, command.number, problem);
      break;
    case Kind::AdsVideo:
      if (w[0] != "ready" && w[0] != "notready") problem = "expected ready or notready";
      break;
    case Kind::AdsOutcome:
      if (w[0] != "finish" && w[0] != "skip" && w[0] != "fail")
        problem = "expected finish, skip or fail";
      break;
    case Kind::App:
      if (w[0] != "pause" && w[0] != "resume") problem = "expected pause or resume";
      break;
    default:
      break;
  }
  if (problem.empty() && TakesTarget(command.kind)) {
    if (auto from = ReadTarget(w[0], problem)) command.from = *from;
  }
  // Runs after the targets are read, since PathsOf looks at their paths. A target given as a point
  // has an empty path, which passes.
  for (const std::string* path : PathsOf(command)) {
    if (problem.empty()) problem = CheckPathSteps(*path);
  }
  return problem;
}

// The command a line's words give, with its line number.
std::variant<ScriptCommand, ScriptError> ReadCommand(const std::vector<std::string>& words,
                                                     const std::string& line, int number) {
  // `words` must not be empty; ScriptReader::Next skips lines without words.
  auto shape = Shapes().find(words.front());
  std::size_t leading = 1;
  if (shape == Shapes().end() && words.size() > 1) {
    // For `clock set 2026-12-22T08:30:00` the word "clock" is no key but "clock set" is, so two
    // words are dropped and one argument remains.
    shape = Shapes().find(words[0] + " " + words[1]);
    leading = 2;
  }
  if (shape == Shapes().end()) return ScriptError{number, "unknown command " + Quoted(line)};
  ScriptCommand command;
  command.line = number;
  command.kind = shape->second.kind;
  command.words.assign(words.begin() + static_cast<std::ptrdiff_t>(leading), words.end());
  // An unquoted `tap-text Play now` ends here: it has two arguments where one is expected, and the
  // usage shows the quotes.
  if (command.words.size() != shape->second.arguments) {
    return ScriptError{number, std::string("expected: ") + shape->second.usage};
  }
  if (std::string problem = CheckArguments(command); !problem.empty()) {
    return ScriptError{number, problem + " (" + shape->second.usage + ")"};
  }
  return command;
}

enum class LineRead { Line, TooLong, End };

// Reads one line, without its end, from the stream's buffer: a line longer than
// kMostScriptLine stops there.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // Reading the buffer directly leaves the stream's own eof and fail flags unset, so the returned
  // LineRead is what tells that the input has ended.
  std::streambuf* buffer = in.rdbuf();
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    if (c == '\n') return LineRead::Line;
    // Tested after the newline and before the append, so a line of exactly kMostScriptLine bytes
    // is still accepted. The rest of a longer line stays unread, and a further call would continue
    // in its middle.
    if (line.size() == kMostScriptLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts as a line. A blank line inside the text has already
  // returned Line above.
  return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace

// Takes the step with its "#": "#2" gives 2. "#", "#-1", "#2x" and a number too large for size_t
// give nullopt.
std::optional<std::size_t> ChildPosition(std::string_view step) {
  if (!step.starts_with('#') || step.size() == 1) return std::nullopt;
  std::size_t position = 0;
  const char* end = step.data() + step.size();
  const auto [stop, error] = std::from_chars(step.data() + 1, end, position);
  if (error != std::errc() || stop != end) return std::nullopt;
  return position;
}

std::optional<std::variant<ScriptCommand, ScriptError>> ScriptReader::Next() {
  std::string line;
  for (LineRead read = ReadLine(lines_, line); read != LineRead::End;
       read = ReadLine(lines_, line)) {
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // file.
    ++line_;
    if (read == LineRead::TooLong) {
      return ScriptError{line_, fmt::format("a line longer than {} bytes", kMostScriptLine)};
    }
    auto words = SplitWords(line);
    if (!words) return ScriptError{line_, "a quoted text has no closing quote"};
    if (words->empty() || words->front().starts_with('#')) continue;
    return ReadCommand(*words, line, line_);
  }
  return std::nullopt;
}

// The whole text is checked before a caller gets a command: one bad line returns its error and
// drops the commands already collected.
std::variant<Script, ScriptError> ParseScript(const std::string& text) {
  std::istringstream lines(text);
  ScriptReader reader(lines);
  Script script;
  while (auto next = reader.Next()) {
    if (auto* error = std::get_if<ScriptError>(&*next)) return *error;
    script.commands.push_back(std::move(std::get<ScriptCommand>(*next)));
  }
  return script;
}

}  // namespace bistro
