/*
 * Waits kSplashPause, 2 seconds, on a routine begun in OnStart, then loads the scene named by
 * sceneToLoad, which is registered as a scene field.
 */
#include "shell/splash_scene.h"

#include "platform/content/component_type.h"
#include "platform/engine/engine.h"

namespace bistro {

const platform::ComponentType<SplashScene> kSplashSceneType("SplashScene", [](auto& type) {
  type.SceneField("sceneToLoad", &SplashScene::sceneToLoad);
});

void SplashScene::OnStart() {
  StartRoutine(DelayAndLoadScene());
}

platform::Routine SplashScene::DelayAndLoadScene() {
  co_await platform::WaitSeconds(kSplashPause);
  platform::Engine::Current().scenes().LoadScene(sceneToLoad);
}

}  // namespace bistro
