/*
 * Waits `time` seconds after the component starts, then loads `sceneToLoad`; the wait sits in a
 * routine, so the loading scene keeps running meanwhile.
 */
#include "shell/scene_loader.h"

#include "platform/content/component_type.h"
#include "platform/engine/engine.h"

namespace bistro {

const platform::ComponentType<SceneLoader> kSceneLoaderType("SceneLoader", [](auto& type) {
  type.Field("time", &SceneLoader::time).SceneField("sceneToLoad", &SceneLoader::sceneToLoad);
});

void SceneLoader::OnStart() {
  StartRoutine(loadScene());
}

platform::Routine SceneLoader::loadScene() {
  co_await platform::WaitSeconds(time);
  platform::Engine::Current().scenes().LoadScene(sceneToLoad);
}

}  // namespace bistro
