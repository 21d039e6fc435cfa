#include "runner/game_scenes.h"

#include "platform/content/scene_file.h"

namespace bistro {

void RegisterGameScenes(platform::SceneSystem& scenes) {
  platform::RegisterSceneFiles(scenes);
}

}  // namespace bistro
