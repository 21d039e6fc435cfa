#include "script/script_runner.h"

#include <cmath>
#include <cstdio>

#include "platform/ads/ad_simulation.h"
#include "platform/device/device_clock.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/ui/text.h"
#include "platform/ui/visible_elements.h"
#include "script/script_targets.h"

namespace bistro {
namespace {

using Kind = ScriptCommand::Kind;
using platform::PointerInput;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Mismatch(const std::string& expected, const std::string& found) {
  return "expected " + expected + ", found " + found;
}

// A stored value as text, whichever kind it was stored as.
std::string PrefText(const platform::PreferenceStore& store, const std::string& key) {
  const std::string none = "\x1f";
  const std::string text = store.GetString(key, none);
  return text != none ? text : std::to_string(store.GetInt(key, 0));
}

// "2026-12-22T08:30:00".
std::optional<platform::LocalDateTime> ParseScriptDateTime(const std::string& text) {
  platform::LocalDateTime value;
  char tail = 0;
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &value.year, &value.month,
                               &value.day, &value.hour, &value.minute, &value.second, &tail);
  if (read != 6 || !platform::IsValidDateTime(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ScriptRunner::Run(const Script& script) {
  for (const ScriptCommand& command : script.commands) {
    if (std::string problem = Execute(command); !problem.empty()) {
      return "line " + std::to_string(command.line) + ": " + problem;
    }
  }
  return std::nullopt;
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
      return Pointer(command);
    case Kind::Screenshot: {
      std::string error;
      return host_.Screenshot(command.words[0], error) ? "" : error;
    }
    case Kind::ClockSet:
    case Kind::ClockAdvance:
    case Kind::AdsVideo:
    case Kind::AdsOutcome:
      return Device(command);
    default:
      return Expect(command);
  }
}

void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count; ++i) host_.RunFrame();
}

void ScriptRunner::Seconds(double seconds) {
  // By the frames' own lengths: fixed headless, measured in a window.
  for (double played = 0; played + 1e-6 < seconds;) played += host_.RunFrame();
}

std::string ScriptRunner::Pointer(const ScriptCommand& command) {
  const int id = PointerInput::kMouse;
  std::string problem;
  const auto from = command.kind == Kind::TapText ? TextPoint(command.words[0], problem)
                                                  : TargetPoint(command.from, problem);
  if (!from) return problem;
  switch (command.kind) {
    case Kind::Press:
      PointerInput::PointerDown(id, *from);
      break;
    case Kind::Release:
      PointerInput::PointerUp(id, *from);
      break;
    case Kind::Hold:
      PointerInput::PointerDown(id, *from);
      Seconds(command.number);
      PointerInput::PointerUp(id, *from);
      break;
    case Kind::Drag: {
      const auto to = TargetPoint(command.to, problem);
      if (!to) return problem;
      PointerInput::PointerDown(id, *from);
      Frames(1);
      const long steps =
          std::max(1L, static_cast<long>(std::ceil(command.number / host_.frameStep())));
      for (long i = 1; i <= steps; ++i) {
        PointerInput::PointerMove(id, *from + (*to - *from) * (static_cast<float>(i) / steps));
        Frames(1);
      }
      PointerInput::PointerUp(id, *to);
      break;
    }
    default:
      PointerInput::PointerDown(id, *from);
      Frames(1);
      PointerInput::PointerUp(id, *from);
  }
  Frames(1);
  return "";
}

std::string ScriptRunner::Expect(const ScriptCommand& command) {
  const auto& w = command.words;
  platform::Engine& engine = platform::Engine::Current();
  switch (command.kind) {
    case Kind::ExpectScene: {
      const std::string& scene = engine.scenes().activeSceneName();
      return scene == w[0] ? "" : Mismatch("scene " + w[0], "scene " + scene);
    }
    case Kind::ExpectActive:
    case Kind::ExpectInactive: {
      platform::ScreenObject* object = FindFromSceneRoot(w[0]);
      if (!object) return Mismatch("an object at " + w[0], "none");
      const bool wanted = command.kind == Kind::ExpectActive;
      return object->activeInTree() == wanted ? ""
                                              : Mismatch(w[0] + (wanted ? " active" : " inactive"),
                                                         wanted ? "inactive" : "active");
    }
    case Kind::ExpectText: {
      platform::ScreenObject* object = FindFromSceneRoot(w[0]);
      auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
      if (!text) return Mismatch("a text at " + w[0], "none");
      return text->text == w[1] ? "" : Mismatch("text " + Quoted(w[1]), Quoted(text->text));
    }
    case Kind::ExpectPref: {
      auto& store = engine.preferences();
      if (!store.HasKey(w[0])) return Mismatch("pref " + w[0] + " = " + w[1], "no such key");
      const std::string found = PrefText(store, w[0]);
      return found == w[1] ? "" : Mismatch("pref " + w[0] + " = " + w[1], Quoted(found));
    }
    case Kind::ExpectNoPref:
      return engine.preferences().HasKey(w[0]) ? Mismatch("no pref " + w[0], "one") : "";
    case Kind::ExpectLog: {
      const auto& lines = log_.lines();
      for (std::size_t i = logSeen_; i < lines.size(); ++i) {
        if (lines[i].message.find(w[0]) == std::string::npos) continue;
        logSeen_ = i + 1;
        return "";
      }
      return Mismatch("a log line with " + Quoted(w[0]), "none since the last expect log");
    }
    default:
      return "not an expectation";
  }
}

std::string ScriptRunner::Device(const ScriptCommand& command) {
  const std::string& word = command.words[0];
  switch (command.kind) {
    case Kind::ClockSet: {
      auto value = ParseScriptDateTime(word);
      if (!value) return Mismatch("a date and time YYYY-MM-DDTHH:MM:SS", Quoted(word));
      platform::DeviceClock::Set(*value);
      return "";
    }
    case Kind::ClockAdvance:
      platform::DeviceClock::AdvanceHours(command.number);
      return "";
    case Kind::AdsVideo:
      platform::AdSimulation::videoReady = word == "ready";
      return "";
    default:
      platform::AdSimulation::outcome = word == "finish" ? platform::AdSimulation::Outcome::Finish
                                        : word == "skip" ? platform::AdSimulation::Outcome::Skip
                                                         : platform::AdSimulation::Outcome::Fail;
      return "";
  }
}

}  // namespace bistro
