#pragma once

#include <functional>
#include <string>

#include "desktop/sdl_painter.h"
#include "runner/game_session.h"
#include "script/script_host.h"

namespace bistro {

/// Runs a session's frames for a script or a timed run, each drawn with the painter.
class FrameHost : public ScriptHost {
 public:
  FrameHost(GameSession& session, SdlPainter& painter, float frameStep)
      : session_(session), painter_(painter), frameStep_(frameStep) {}

  /// Runs after every frame; returning false ends the run (the window was closed).
  void SetAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }
  /// The step of the next frames (a window measures its frames).
  void SetFrameStep(float step) { frameStep_ = step; }

  float RunFrame() override;
  float frameStep() const override { return frameStep_; }
  bool Screenshot(const std::string& file, std::string& error) override {
    return painter_.SavePng(file, error);
  }
  /// False once the window was closed.
  bool open() const { return open_; }

 private:
  GameSession& session_;
  SdlPainter& painter_;
  float frameStep_;
  std::function<bool()> afterFrame_;
  bool open_ = true;
};

/// Runs the script file, or for `seconds` of game time when there is none, then writes the
/// screenshot if one was asked for. Returns the exit code; a failed expectation prints its line.
int PlayRun(const RunOptions& options, FrameHost& host);

}  // namespace bistro
