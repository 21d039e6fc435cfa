#include "shell/splash_scene.h"

#include "platform/engine/engine.h"

namespace bistro {

void SplashScene::OnStart() {
  StartRoutine(DelayAndLoadScene());
}

platform::Routine SplashScene::DelayAndLoadScene() {
  co_await platform::WaitSeconds(kSplashPause);
  platform::Engine::Current().scenes().LoadScene(sceneToLoad);
}

}  // namespace bistro
