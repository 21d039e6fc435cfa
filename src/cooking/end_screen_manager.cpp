/*
 * Fills the end screen from the failed flag, the dish in creation and the recorded phase
 * qualities. OnStart finds the canvas and empties the bar, then branches: a failed dish gets its
 * rows and title, while a finished one is also scored, credited with stars, offered its reward and
 * given a filling bar. Scoring sets reward and starsEarned, which the reward offer and the bar's
 * routine read, so it has to come before both.
 */
#include "cooking/end_screen_manager.h"

#include <string>

#include "common/screen_writes.h"
#include "cooking/end_screen_contract.h"
#include "cooking/end_screen_score.h"
#include "cooking/global_variables.h"
#include "cooking/kept_cooking.h"
#include "cooking/menu_after_cooking.h"
#include "cooking/quality_manager.h"
#include "data/game_balance.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/layout/layout_rect.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/progress_saves.h"
#include "platform/run/game_run.h"
#include "platform/ui/image.h"

namespace bistro {

namespace contract = end_screen_contract;

const platform::ComponentType<EndScreenManager> kEndScreenManagerType(
    "EndScreenManager", [](auto& type) {
      using Manager = EndScreenManager;
      type.Operation("LoadDishMenuWhenReturnedToRestaurantScene",
                     &Manager::LoadDishMenuWhenReturnedToRestaurantScene)
          .Operation("LoadMenuPickerWhenreturnedToRestaurantScene",
                     &Manager::LoadMenuPickerWhenreturnedToRestaurantScene)
          .Operation("LoadNextMenuWhenReturnedToRestaurantScene",
                     &Manager::LoadNextMenuWhenReturnedToRestaurantScene)
          .Operation("PositionStarsOnProgressBar", &Manager::PositionStarsOnProgressBar)
          .Operation("ShowQualitiesFinishedDish", &Manager::ShowQualitiesFinishedDish)
          .Operation("ShowQualitiesFailedDish", &Manager::ShowQualitiesFailedDish);
      // Declared from the same constants the methods look up, so changing a path there changes
      // both together.
      for (std::string_view path :
           {contract::kDishFailed, contract::kFailedRows, contract::kFailedTitle,
            contract::kFinishedRows, contract::kFinishedTitle, contract::kDishIcon,
            contract::kFinishedAssistBadge, contract::kFailedAssistBadge, contract::kPercentText,
            contract::kProgressBar, contract::kCoinsText, contract::kDoubleRewardButton,
            contract::kTakeRewardButton, contract::kContinueButton, contract::kButtonOK,
            contract::kBackButton}) {
        type.RequiresPath(std::string(path));
      }
      for (std::string_view marker : contract::kStarMarkers) {
        type.RequiresPath(std::string(marker));
      }
      for (std::string_view star : contract::kTitleStars) type.RequiresPath(std::string(star));
    });

namespace {

// How far along the bar, in canvas units, each percent of a goal puts its star.
constexpr float kBarUnitsPerPercent = 6.67f;

void ShowGrade(platform::ScreenObject& row, Quality grade) {
  platform::ScreenObject* grades = row.Find(contract::kRowGrades);
  // Grades count from 1 and children from 0, so grade 1 shows child 0. A grade of 0 would give -1,
  // which wraps to a huge index and fails the bound check below.
  const auto index = static_cast<std::size_t>(static_cast<int>(grade) - 1);
  if (grades && index < grades->childCount()) grades->child(index).SetActiveFlag(true);
}

}  // namespace

// The result (stars, the reward owed) and the end of the kept cooking are saved as one.
void EndScreenManager::OnStart() {
  // Lives until OnStart returns, on the failed path too, so it spans the writes made by the
  // methods called below.
  platform::SaveAsOne result;
  kept_cooking::End();
  canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  PositionStarsOnProgressBar();
  if (platform::ScreenObject* bar = Below(contract::kProgressBar)) {
    // The bar's routine waits before its first step, so without this the authored fill would show
    // until then.
    if (auto* fill = bar->Find<platform::Image>()) fill->SetFillAmount(0);
  }
  if (failed) {
    if (platform::ScreenObject* dishFailed = Below(contract::kDishFailed)) {
      dishFailed->SetActiveFlag(true);
    }
    ShowQualitiesFailedDish();
    // Leaves before any scoring, so a failed dish gets no stars, reward offer or bar routine.
    return;
  }
  if (platform::ScreenObject* dishFailed = Below(contract::kDishFailed)) {
    dishFailed->SetActiveFlag(false);
  }
  ShowQualitiesFinishedDish();
  PositionStarsOnProgressBar();
}

// Null when the canvas was not found as well as when the path is missing, so one check covers
// both.
platform::ScreenObject* EndScreenManager::Below(std::string_view path) const {
  return canvas ? canvas->Find(path) : nullptr;
}

void EndScreenManager::PositionStarsOnProgressBar() {
  platform::Ref<platform::ScreenObject>* stars[] = {&star1, &star2, &star3};
  const Dish* dish = GlobalVariables::dishInCreation;
  for (int star = 1; star <= 3; ++star) {
    platform::ScreenObject* marker = Below(contract::kStarMarkers[star - 1]);
    *stars[star - 1] = marker;
    platform::LayoutRect* rect = marker ? marker->Find<platform::LayoutRect>() : nullptr;
    // The marker is stored above even when it can't be placed, since the bar's routine reads star1
    // to star3 later.
    if (!rect || !dish) continue;
    platform::Vec3 position = rect->anchoredPosition();
    // A goal of 60 percent lands at 60 * 6.67 = 400.2 units. The position is assigned, not added
    // to, so placing the markers twice does no harm.
    position.x = static_cast<float>(GoalOfStar(dish->goals, star)) * kBarUnitsPerPercent;
    rect->SetAnchoredPosition(position);
  }
}

// One clone of the list's first child (the row template) per record, then the template goes.
void EndScreenManager::FillRows(std::string_view listPath) {
  platform::ScreenObject* list = Below(listPath);
  if (!list || list->childCount() == 0) return;
  platform::ScreenObject& rowTemplate = list->child(0);
  for (const QualityOfPhase& record : QualityManager::qualities.get()) {
    platform::ScreenObject& row = platform::ScreenObject::Clone(rowTemplate, *list);
    WriteTextAt(row, contract::kRowName, record.phaseName);
    WriteTextAt(row, contract::kRowReason, record.reason);
    ShowGrade(row, record.quality);
  }
  // Goes last because every row is cloned from it; with no records the list ends up empty.
  platform::Destroy(rowTemplate);
}

void EndScreenManager::ShowDishTitle(std::string_view titlePath, std::string_view badgePath) {
  if (!canvas) return;
  // Written both ways and before the dish check, so an unassisted cooking hides a badge authored
  // as visible.
  SetActiveAt(*canvas, badgePath, GlobalVariables::assisted);
  const Dish* dish = GlobalVariables::dishInCreation;
  if (dish) WriteTextAt(*canvas, titlePath, dish->name);
}

void EndScreenManager::ShowQualitiesFailedDish() {
  if (!canvas) return;
  SetActiveAt(*canvas, contract::kButtonOK, true);
  QualityManager::NormalizeQualities();
  FillRows(contract::kFailedRows);
  ShowDishTitle(contract::kFailedTitle, contract::kFailedAssistBadge);
}

void EndScreenManager::ShowQualitiesFinishedDish() {
  if (!canvas) return;
  SetActiveAt(*canvas, contract::kButtonOK, false);
  // Taken before the merge, so every record counts once.
  const float finalQuality = QualityManager::FinalQuality();
  QualityManager::NormalizeQualities();
  FillRows(contract::kFinishedRows);
  ShowDishTitle(contract::kFinishedTitle, contract::kFinishedAssistBadge);
  Dish* dish = GlobalVariables::dishInCreation;
  // Without a dish there are no goals to score against, so the reward, the stars and the bar are
  // all left alone.
  if (!dish) {
    platform::DebugLog::Info("No dish in creation: the end screen shows the grades only");
    return;
  }
  ShowSpriteAt(*canvas, contract::kDishIcon, dish->sprite.path);
  const DishScore score = ScoreDish(*dish, finalQuality);
  WriteTextAt(*canvas, contract::kPercentText, std::to_string(score.percent) + "%");
  // Kept in members because the buttons and the bar's routine use them long after this method has
  // returned.
  reward = score.reward;
  starsEarned = score.stars;
  WriteTextAt(*canvas, contract::kCoinsText, std::to_string(reward));
  // Must be read before the stars are added, as they may open a menu; the comparison in
  // MenuAfterCooking needs the earlier state.
  const std::vector<const FoodMenu*> lockedBefore = LockedMenus();
  // Only an improvement counts: a dish with 1 star that now earns 3 adds 2 to the balance, and one
  // that already has 3 keeps them after a 2-star cooking. The difference is taken before the
  // dish's own stars change, otherwise it would be 0.
  if (dish->Stars() < score.stars) {
    GameBalance::AddStars(score.stars - dish->Stars());
    dish->Stars(score.stars);
  }
  menuAfter_ = MenuAfterCooking(*dish, lockedBefore);
  OfferReward();
  StartRoutine(fillQualityBar(finalQuality));
}

}  // namespace bistro
