#pragma once

#include <string>

#include "engine_fixture.h"
#include "platform/content/scene_file.h"

namespace minigame_testing {

/// A mini-game's real scene, opened as the game opens it: after the first scene, whose sound
/// and ads managers stay across loads. The dish in creation is the test's to set beforehand.
class MiniGameTest : public testing_support::EngineTest {
 protected:
  /// Opens `sceneName` and runs `frames` frames of it. On a later visit the tutorial's key is
  /// already stored, so no tutorial shows. "Next" is an empty scene for a phase that follows.
  void OpenMiniGame(const std::string& sceneName, const char* tutorialKey, bool firstVisit,
                    int frames) {
    if (!firstVisit) engine.preferences().SetString(tutorialKey, "CA");
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().Register("Next", [](platform::Scene&) { return platform::Status::Ok(); });
    engine.scenes().LoadScene("SplashScreen");
    Frames(1);
    engine.scenes().LoadScene(sceneName);
    Frames(frames);
  }
};

}  // namespace minigame_testing
