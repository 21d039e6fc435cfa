#include <string>

#include "data/minigame_scenes.h"
#include "minigames/scene_paths.h"
#include "platform/content/content_validator.h"
#include "platform/content/scene_file.h"
#include "platform/scenes/scene.h"

namespace bistro {
namespace {

namespace paths = minigame_paths;

// Every mini-game scene can end a practice run: it has the panel, its grade card and its two
// buttons. A scene's other problems are the scene checks' to report.
void CheckPracticePanel(const platform::ScreenObject& canvas, const std::string& file,
                        platform::ContentErrors& errors) {
  const std::string panel = paths::kPracticePanel;
  const std::string required[] = {panel, panel + "/" + paths::kPracticeGrade,
                                  panel + "/" + paths::kPracticeAgain,
                                  panel + "/" + paths::kPracticeBack};
  for (const std::string& path : required) {
    if (!canvas.Find(path)) {
      errors.Add(file, "", "the mini-game has nothing at Canvas/" + path + " to end a practice on");
    }
  }
}

[[maybe_unused]] const bool kPracticePanelsChecked = platform::ContentValidator::AddCheck(
    [](const platform::ContentFolder& folder, platform::ContentErrors& errors) {
      for (const MiniGameScene& game : kMiniGameScenes) {
        const std::string sceneName(game.sceneName);
        const std::string file = platform::SceneFilePath(sceneName);
        if (!folder.Exists(file)) continue;
        platform::Scene scene(sceneName);
        platform::ContentErrors sceneErrors;
        platform::BuildSceneFromFile(scene, sceneErrors);
        if (const platform::ScreenObject* canvas = scene.FindRoot("Canvas")) {
          CheckPracticePanel(*canvas, file, errors);
        }
      }
    });

}  // namespace
}  // namespace bistro
