#pragma once

#include <string>

#include "runner/game_session.h"
#include "script/script_host.h"

namespace bistro {

/// Runs a script's frames in the page or under Node.js at the fixed step of 1/60 s, so a script
/// sees the frames it sees in the desktop's headless run. In the page each frame waits for the
/// next animation frame, so the game is drawn as it plays. With a driver (the browser test) a
/// `tap` is made by the driver through the browser's touch events, `app pause` and `app resume`
/// hide the page behind another tab and show it again, and a `screenshot` is a picture of the
/// canvas the driver takes. A hidden page gets no animation frames: its frames follow one
/// another at once.
class WebScriptHost : public ScriptHost {
 public:
  static constexpr float kFrameStep = 1.0f / 60.0f;

  WebScriptHost(GameSession& session, bool inPage, bool driven)
      : session_(session), inPage_(inPage), driven_(driven) {}

  float RunFrame() override;
  float frameStep() const override { return kFrameStep; }
  /// The page keeps no files: with a driver, it waits while the driver takes the picture;
  /// without one (and under Node.js, which draws nothing) the console only names it.
  bool Screenshot(const std::string& file, std::string& error) override;
  bool TapOnDevice(platform::Vec2 point) override;
  bool PauseOnDevice(bool paused) override;

 private:
  GameSession& session_;
  bool inPage_;
  bool driven_;
};

}  // namespace bistro
