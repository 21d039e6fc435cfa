#include "runner/game_scenes.h"

#include <string>

#include "platform/content/content_validator.h"
#include "platform/content/scene_file.h"

namespace bistro {
namespace {

// A folder without the first scene's file is one the game cannot start from.
void CheckFirstSceneFile(const platform::ContentFolder& folder, platform::ContentErrors& errors) {
  const std::string file = platform::SceneFilePath(kFirstScene);
  if (!folder.Exists(file)) {
    errors.Add(file, "",
               "missing: the game starts with scene " + platform::Quoted(kFirstScene) +
                   ", so it cannot start from this folder");
  }
}

[[maybe_unused]] const bool kFirstSceneChecked =
    platform::ContentValidator::AddCheck(&CheckFirstSceneFile);

}  // namespace

void RegisterGameScenes(platform::SceneSystem& scenes) {
  platform::RegisterSceneFiles(scenes);
}

}  // namespace bistro
