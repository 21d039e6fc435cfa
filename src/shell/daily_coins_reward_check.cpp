#include <fmt/format.h>

#include <filesystem>

#include "data/catalogue_rules.h"
#include "platform/content/content_validator.h"
#include "platform/content/scene_file.h"
#include "platform/scenes/scene.h"
#include "shell/daily_coins_reward.h"

namespace bistro {
namespace {

// A calendar of no days would never offer a gift; a day's coins lie in 0..kMostCoins, as a
// dish's rewards do, since the gift may be doubled too.
void CheckCalendar(const DailyCoinsReward& calendar, const std::string& objectName,
                   const std::string& file, platform::ContentErrors& errors) {
  const std::string place = "DailyCoinsReward on \"" + objectName + "\"";
  if (calendar.rewardsForEachDay.empty()) {
    errors.Add(file, "", place + " has no days: rewardsForEachDay needs at least one");
  }
  for (std::size_t day = 0; day < calendar.rewardsForEachDay.size(); ++day) {
    const int coins = calendar.rewardsForEachDay[day];
    if (coins >= 0 && coins <= kMostCoins) continue;
    errors.Add(file, "",
               fmt::format("{}: day {} of rewardsForEachDay: expected 0 to {} coins, found {}",
                           place, day + 1, kMostCoins, coins));
  }
}

void CheckCalendars(const platform::ScreenObject& object, const std::string& file,
                    platform::ContentErrors& errors) {
  for (const auto& component : object.components()) {
    const auto* calendar = dynamic_cast<const DailyCoinsReward*>(component.get());
    if (calendar) CheckCalendar(*calendar, object.name(), file, errors);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    CheckCalendars(object.child(i), file, errors);
  }
}

// The scenes' other problems are reported by the scene checks; this one builds each scene only
// to look at its calendars.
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
