#include <charconv>
#include <map>
#include <sstream>

#include "script/script.h"

namespace bistro {
namespace {

using Kind = ScriptCommand::Kind;

// Splits a line into words; "double quoted" words may hold spaces and \" escapes.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) return std::nullopt;  // no closing quote
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

std::optional<double> Number(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

// "x,y" is a screen point; anything else is an ObjectPath.
ScriptTarget Target(const std::string& word) {
  const std::size_t comma = word.find(',');
  if (comma != std::string::npos) {
    auto x = Number(word.substr(0, comma));
    auto y = Number(word.substr(comma + 1));
    if (x && y) return {"", static_cast<float>(*x), static_cast<float>(*y)};
  }
  return {word};
}

struct Shape {
  Kind kind;
  std::size_t arguments;
  const char* usage;
};

// Commands by their leading words.
const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"wait", {Kind::Wait, 1, "wait SECONDS"}},
      {"frames", {Kind::Frames, 1, "frames N"}},
      {"tap", {Kind::Tap, 1, "tap PATH"}},
      {"tap-text", {Kind::TapText, 1, "tap-text \"TEXT\""}},
      {"press", {Kind::Press, 1, "press PATH"}},
      {"release", {Kind::Release, 1, "release PATH"}},
      {"hold", {Kind::Hold, 2, "hold PATH SECONDS"}},
      {"drag", {Kind::Drag, 3, "drag FROM TO SECONDS"}},
      {"expect scene", {Kind::ExpectScene, 1, "expect scene NAME"}},
      {"expect active", {Kind::ExpectActive, 1, "expect active PATH"}},
      {"expect inactive", {Kind::ExpectInactive, 1, "expect inactive PATH"}},
      {"expect text", {Kind::ExpectText, 2, "expect text PATH \"TEXT\""}},
      {"expect pref", {Kind::ExpectPref, 2, "expect pref KEY VALUE"}},
      {"expect nopref", {Kind::ExpectNoPref, 1, "expect nopref KEY"}},
      {"expect log", {Kind::ExpectLog, 1, "expect log \"TEXT\""}},
      {"screenshot", {Kind::Screenshot, 1, "screenshot FILE"}},
      {"clock set", {Kind::ClockSet, 1, "clock set YYYY-MM-DDTHH:MM:SS"}},
      {"clock advance", {Kind::ClockAdvance, 1, "clock advance HOURS"}},
      {"ads video", {Kind::AdsVideo, 1, "ads video ready|notready"}},
      {"ads outcome", {Kind::AdsOutcome, 1, "ads outcome finish|skip|fail"}},
  };
  return shapes;
}

// Checks what only some commands ask of their words; empty when the command is sound.
std::string CheckArguments(ScriptCommand& command) {
  const auto& w = command.words;
  switch (command.kind) {
    case Kind::Wait:
    case Kind::ClockAdvance:
      if (auto n = Number(w[0]))
        command.number = *n;
      else
        return "expected a number, found \"" + w[0] + "\"";
      break;
    case Kind::Frames:
      if (auto n = Number(w[0]); n && *n == static_cast<int>(*n))
        command.number = *n;
      else
        return "expected a whole number of frames, found \"" + w[0] + "\"";
      break;
    case Kind::Hold:
      if (auto n = Number(w[1]))
        command.number = *n;
      else
        return "expected a number of seconds, found \"" + w[1] + "\"";
      break;
    case Kind::Drag:
      if (auto n = Number(w[2]))
        command.number = *n;
      else
        return "expected a number of seconds, found \"" + w[2] + "\"";
      command.to = Target(w[1]);
      break;
    case Kind::AdsVideo:
      if (w[0] != "ready" && w[0] != "notready") return "expected ready or notready";
      break;
    case Kind::AdsOutcome:
      if (w[0] != "finish" && w[0] != "skip" && w[0] != "fail")
        return "expected finish, skip or fail";
      break;
    default:
      break;
  }
  if (command.kind == Kind::Tap || command.kind == Kind::Press || command.kind == Kind::Release ||
      command.kind == Kind::Hold || command.kind == Kind::Drag) {
    command.from = Target(w[0]);
  }
  return "";
}

}  // namespace

std::variant<Script, ScriptError> ParseScript(const std::string& text) {
  Script script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    auto words = SplitWords(line);
    if (!words) return ScriptError{number, "a quoted text has no closing quote"};
    if (words->empty() || words->front().starts_with('#')) continue;
    auto shape = Shapes().find(words->front());
    std::size_t leading = 1;
    if (shape == Shapes().end() && words->size() > 1) {
      shape = Shapes().find(words->at(0) + " " + words->at(1));
      leading = 2;
    }
    if (shape == Shapes().end()) return ScriptError{number, "unknown command \"" + line + "\""};
    ScriptCommand command;
    command.line = number;
    command.kind = shape->second.kind;
    command.words.assign(words->begin() + leading, words->end());
    if (command.words.size() != shape->second.arguments) {
      return ScriptError{number, std::string("expected: ") + shape->second.usage};
    }
    if (std::string problem = CheckArguments(command); !problem.empty()) {
      return ScriptError{number, problem + " (" + shape->second.usage + ")"};
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace bistro
