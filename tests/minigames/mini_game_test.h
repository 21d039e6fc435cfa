#pragma once

#include <stdexcept>
#include <string>

#include "data/data.h"
#include "data/dish.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"

namespace minigame_testing {

/// The catalogue's dish of that name; throws, naming it, when there is none.
inline bistro::Dish& CatalogueDish(const std::string& name) {
  for (bistro::Dish& dish : bistro::Data::AllDishes()) {
    if (dish.name == name) return dish;
  }
  throw std::runtime_error("no dish " + name);
}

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
