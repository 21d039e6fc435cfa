#include <filesystem>

#include "data/daily_coins_reward.h"
#include "platform/content/content_validator.h"
#include "platform/content/scene_file.h"
#include "platform/scenes/scene.h"

namespace bistro {
namespace {

void CheckCalendars(const platform::ScreenObject& object, const std::string& file,
                    platform::ContentErrors& errors) {
  for (const auto& component : object.components()) {
    const auto* calendar = dynamic_cast<const DailyCoinsReward*>(component.get());
    if (calendar && calendar->rewardsForEachDay.empty()) {
      errors.Add(file, "",
                 "DailyCoinsReward on \"" + object.name() +
                     "\" has no days: rewardsForEachDay needs at least one");
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    CheckCalendars(object.child(i), file, errors);
  }
}

// A calendar of no days would never offer a gift. The scenes' other problems are reported by
// the scene checks; this one builds each scene only to look at its calendars.
[[maybe_unused]] const bool kCalendarsChecked = platform::ContentValidator::AddCheck(
    [](const platform::ContentFolder& folder, platform::ContentErrors& errors) {
      std::error_code error;
      for (const auto& entry :
           std::filesystem::directory_iterator(folder.root() / "scenes", error)) {
        if (entry.path().extension() != ".json") continue;
        platform::Scene scene(entry.path().stem().string());
        platform::ContentErrors buildErrors;
        platform::BuildSceneFromFile(scene, buildErrors);
        CheckCalendars(scene.holder(), platform::SceneFilePath(scene.name()), errors);
      }
    });

}  // namespace
}  // namespace bistro
