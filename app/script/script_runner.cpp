/*
 * Plays script commands against the current engine. Both Run overloads give each command to Play,
 * which puts the line number before whatever problem Execute returns; an empty text means the
 * command passed. Execute hands the work to Pointer, Device, Expect or the preset functions.
 * Frames come from the host: Frames and Seconds ask for them, and Pointer ends with one after its
 * input, while Device changes clock, ads or pause without asking for a frame.
 */
#include "script/script_runner.h"

#include <cmath>
#include <cstdio>

#include "platform/ads/ad_simulation.h"
#include "platform/device/device_clock.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_input.h"
#include "runner/quoted_value.h"
#include "script/script_expectations.h"
#include "script/script_presets.h"
#include "script/script_targets.h"

namespace bistro {
namespace {

using Kind = ScriptCommand::Kind;
using platform::PointerInput;

// "2026-12-22T08:30:00".
std::optional<platform::LocalDateTime> ParseScriptDateTime(const std::string& text) {
  platform::LocalDateTime value;
  char tail = 0;
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &value.year, &value.month,
                               &value.day, &value.hour, &value.minute, &value.second, &tail);
  // Six fields mean the text ended right after the seconds. "2026-12-22T08:30:00Z" also fills
  // `tail` and gives 7, and a date alone gives 3, so both are refused.
  if (read != 6 || !platform::IsValidDateTime(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ScriptRunner::Run(const Script& script) {
  for (const ScriptCommand& command : script.commands) {
    if (auto failure = Play(command)) return failure;
  }
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Run(ScriptReader& reader) {
  while (auto next = reader.Next()) {
    if (const auto* error = std::get_if<ScriptError>(&*next)) {
      // Reader errors get their line number here; failures from Play already carry one.
      return "line " + std::to_string(error->line) + ": " + error->message;
    }
    if (auto failure = Play(std::get<ScriptCommand>(*next))) return failure;
  }
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Play(const ScriptCommand& command) {
  std::string problem = Execute(command);
  if (problem.empty()) return std::nullopt;
  return "line " + std::to_string(command.line) + ": " + problem;
}

std::string ScriptRunner::Execute(const ScriptCommand& command) {
  switch (command.kind) {
    case Kind::Wait:
      Seconds(command.number);
      return "";
    case Kind::Frames:
      Frames(static_cast<long>(command.number));
      return "";
    case Kind::Tap:
    case Kind::TapText:
    case Kind::Press:
    case Kind::Release:
    case Kind::Hold:
    case Kind::Drag:
    case Kind::Move:
      return Pointer(command);
    case Kind::Screenshot: {
      std::string error;
      return host_.Screenshot(command.words[0], error) ? "" : error;
    }
    case Kind::ClockSet:
    case Kind::ClockAdvance:
    case Kind::AdsVideo:
    case Kind::AdsOutcome:
    case Kind::App:
      return Device(command);
    case Kind::PrefSet:
      return SetPref(command.words[0], command.words[1]);
    case Kind::Call:
      return CallOperation(command.words[0], command.words[1], command.words[2]);
    default:
      // Kinds not listed above land here, so a new kind without its own case fails with "not an
      // expectation".
      return Expect(command);
  }
}

void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count; ++i) host_.RunFrame();
}

// The 1e-6 absorbs rounding in the sum. A frame of 0.02 s is slightly less as a float, so fifty
// add up to just under 1, and without the allowance `wait 1` would run a fifty-first. Zero seconds
// run no frame. The loop ends only if RunFrame returns lengths above zero.
void ScriptRunner::Seconds(double seconds) {
  // By the frames' own lengths: fixed headless, measured in a window.
  for (double played = 0; played + 1e-6 < seconds;) played += host_.RunFrame();
}

std::string ScriptRunner::Pointer(const ScriptCommand& command) {
  const int id = PointerInput::kMouse;
  PointerInput& input = platform::Engine::Current().input();
  std::string problem;
  // The point is found once, before any input is sent: a missing target leaves the pointer
  // untouched, and a hold releases where it pressed even if the object has moved since.
  const auto from = command.kind == Kind::TapText ? TextPoint(command.words[0], problem)
                                                  : TargetPoint(command.from, problem);
  if (!from) return problem;
  switch (command.kind) {
    case Kind::Press:
      input.PointerDown(id, *from);
      break;
    case Kind::Release:
      input.PointerUp(id, *from);
      break;
    case Kind::Hold:
      input.PointerDown(id, *from);
      Seconds(command.number);
      input.PointerUp(id, *from);
      break;
    case Kind::Drag: {
      // Looked up before the press, so a drag with no destination does not leave the pointer down.
      const auto to = TargetPoint(command.to, problem);
      if (!to) return problem;
      input.PointerDown(id, *from);
      // Gives the press a frame of its own before the first movement.
      Frames(1);
      MovePointer(*from, *to, command.number);
      input.PointerUp(id, *to);
      break;
    }
    case Kind::Move:
      // The command's one target was read into `from`, so here `from` is where the pointer goes,
      // starting from its current position. Nothing is pressed or released, so a move can come
      // between `press` and `release`.
      MovePointer(input.position(), *from, command.number);
      break;
    default:
      // Reached by tap and tap-text. When the device has tapped by itself, pressing here as well
      // would tap twice.
      if (host_.TapOnDevice(*from)) break;
      input.PointerDown(id, *from);
      // Keeps press and release in separate frames.
      Frames(1);
      input.PointerUp(id, *from);
  }
  // Runs a frame on the last input before the next command, so an expectation that follows reads
  // the state after it.
  Frames(1);
  return "";
}

void ScriptRunner::MovePointer(platform::Vec2 from, platform::Vec2 to, double seconds) {
  // At least one step, so a move of 0 seconds still arrives and the fraction below never divides
  // by zero. With 0.25 s and a frame step of 0.1 s, 2.5 rounds up to 3 steps, at 1/3, 2/3 and the
  // whole way.
  const long steps = std::max(1L, static_cast<long>(std::ceil(seconds / host_.frameStep())));
  PointerInput& input = platform::Engine::Current().input();
  for (long i = 1; i <= steps; ++i) {
    input.PointerMove(PointerInput::kMouse,
                      from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
}

std::string ScriptRunner::Expect(const ScriptCommand& command) {
  const auto& w = command.words;
  switch (command.kind) {
    case Kind::ExpectScene:
      return ExpectScene(w[0]);
    case Kind::ExpectActive:
      return ExpectActivity(w[0], true);
    case Kind::ExpectInactive:
      return ExpectActivity(w[0], false);
    case Kind::ExpectText:
      return ExpectText(w[0], w[1]);
    case Kind::ExpectPref:
      return ExpectPref(w[0], w[1]);
    case Kind::ExpectNoPref:
      return ExpectNoPref(w[0]);
    case Kind::ExpectLog:
      return ExpectLog(w[0]);
    case Kind::ExpectTextsFit:
      return ExpectTextsFit();
    default:
      return "not an expectation";
  }
}

std::string ScriptRunner::ExpectLog(const std::string& text) {
  const auto& lines = log_.lines();
  for (std::size_t i = logSeen_; i < lines.size(); ++i) {
    if (lines[i].message.find(text) == std::string::npos) continue;
    // The next search starts after the match, so one log line cannot satisfy two expectations, and
    // lines passed over on the way are not searched again. A failed search leaves logSeen_ as it
    // was.
    logSeen_ = i + 1;
    return "";
  }
  return Mismatch("a log line with " + Quoted(text), "none since the last expect log");
}

std::string ScriptRunner::ExpectTextsFit() {
  const std::optional<std::vector<std::string>> overflowing = host_.OverflowingTexts();
  // Not being able to measure counts as a failure, so a script cannot pass this check on a
  // frontend that never made it.
  if (!overflowing) return "this frontend cannot measure texts (expect texts-fit)";
  if (overflowing->empty()) return "";
  std::string found;
  for (const std::string& text : *overflowing) found += (found.empty() ? "" : "; ") + text;
  return Mismatch("every text inside its box", found);
}

std::string ScriptRunner::Device(const ScriptCommand& command) {
  const std::string& word = command.words[0];
  platform::Engine& engine = platform::Engine::Current();
  switch (command.kind) {
    case Kind::ClockSet: {
      auto value = ParseScriptDateTime(word);
      if (!value) return Mismatch("a date and time YYYY-MM-DDTHH:MM:SS", Quoted(word));
      engine.deviceClock().Set(*value);
      return "";
    }
    case Kind::ClockAdvance:
      engine.deviceClock().AdvanceHours(command.number);
      return "";
    case Kind::AdsVideo:
      // The parser admits just "ready" and "notready", so false here means "notready".
      engine.adSimulation().videoReady = word == "ready";
      return "";
    case Kind::App:
      // As the phone does when the game goes to the background and comes back.
      if (!host_.PauseOnDevice(word == "pause")) {
        // Done only when the device has not told the game itself, or the game would hear of the
        // change twice.
        engine.SetAppPaused(word == "pause");
      }
      return "";
    default:
      // AdsOutcome is the kind left for this branch, and the parser admits three words, so the
      // last case is "fail".
      engine.adSimulation().outcome = word == "finish" ? platform::AdSimulation::Outcome::Finish
                                      : word == "skip" ? platform::AdSimulation::Outcome::Skip
                                                       : platform::AdSimulation::Outcome::Fail;
      return "";
  }
}

}  // namespace bistro
