#pragma once

// Scripts played in this process over a game session at the headless frame step, as the
// headless game plays them, so a test can look into the session between them.

#include <string>

#include "runner/game_session.h"
#include "script/script.h"
#include "script/script_host.h"
#include "script/script_runner.h"

namespace bistro {

class SessionHost : public ScriptHost {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit SessionHost(GameSession& session) : session_(session) {}
  float RunFrame() override {
    session_.RunFrame(kFrame);
    return kFrame;
  }
  float frameStep() const override { return kFrame; }
  bool Screenshot(const std::string&, std::string& error) override {
    error = "no pictures in this test";
    return false;
  }

 private:
  GameSession& session_;
};

/// Plays the script's text; "" when it passed, else what failed.
inline std::string RunScript(GameSession& session, const std::string& text) {
  const auto parsed = ParseScript(text);
  if (const auto* error = std::get_if<ScriptError>(&parsed)) return error->message;
  SessionHost host(session);
  ScriptRunner runner(host);
  return runner.Run(std::get<Script>(parsed)).value_or("");
}

}  // namespace bistro
