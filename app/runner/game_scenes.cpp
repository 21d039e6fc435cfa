#include "runner/game_scenes.h"

#include "shell/splash_scene.h"

namespace bistro {

void RegisterGameScenes(platform::SceneSystem& scenes) {
  scenes.Register(kFirstScene, [](platform::Scene& scene) {
    scene.CreateRoot("Splash").AddComponent<SplashScene>();
    return platform::Status::Ok();
  });
  scenes.Register("HomeScene", [](platform::Scene& scene) {
    scene.CreateRoot("Canvas");
    return platform::Status::Ok();
  });
}

}  // namespace bistro
