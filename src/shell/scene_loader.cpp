#include "shell/scene_loader.h"

#include "platform/engine/engine.h"

namespace bistro {

void SceneLoader::OnStart() {
  StartRoutine(loadScene());
}

platform::Routine SceneLoader::loadScene() {
  co_await platform::WaitSeconds(time);
  platform::Engine::Current().scenes().LoadScene(sceneToLoad);
}

}  // namespace bistro
