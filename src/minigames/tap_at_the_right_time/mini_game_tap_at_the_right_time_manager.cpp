/*
 * Plays a phase as a series of turns in which one tap stops a moving arrow and is graded by where
 * it stood. OnStart places the goal and starts the first turn; Tapped grades the tap and either
 * decides the phase or schedules StartMiniGame for the next turn. The stage field guards this
 * loop: StartMiniGame opens it for one tap, and an accepted tap closes it before anything else
 * happens.
 */
#include "minigames/tap_at_the_right_time/mini_game_tap_at_the_right_time_manager.h"

#include <algorithm>
#include <string>

#include "common/timer.h"
#include "cooking/grade_reason.h"
#include "data/ingredient.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/scene_paths.h"
#include "minigames/toast.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/content/component_type.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

using minigame_paths::kPrefabHolder;
using minigame_paths::kProgressBar;
using minigame_paths::kTapZone;

const platform::ComponentType<MiniGameTapAtTheRightTimeManager>
    kMiniGameTapAtTheRightTimeManagerType("MiniGameTapAtTheRightTimeManager", [](auto& type) {
      type.Operation("Tapped", &MiniGameTapAtTheRightTimeManager::Tapped)
          .RequiresPath(kPrefabHolder)
          .RequiresPath(kProgressBar)
          .RequiresPath(kTapZone);
    });

namespace {

// The controller of the turn's ingredient: the first child of the holder.
platform::AnimationController* IngredientController(platform::ScreenObject* holder) {
  if (!holder || holder->childCount() == 0) return nullptr;
  return holder->child(0).Find<platform::AnimationController>();
}

// Seconds of the controller's first clip; 0 without one.
float FirstClipLength(const platform::AnimationController* controller) {
  if (!controller) return 0;
  const auto clips = controller->clips();
  return clips.empty() ? 0 : clips.front()->length;
}

}  // namespace

void MiniGameTapAtTheRightTimeManager::OnStart() {
  if (!FindScene()) return;
  prefabHolder = canvas->Find(kPrefabHolder);
  PlaceGoal();
  StartMiniGame();
  if (const Ingredient* ingredient = phase()->ingredient) {
    PictureInTutorial<TutorialTapAtTheRightTime>(ingredient->prefabTapAtTheRightTime);
  }
  // An amount of 0 or less still gives one turn. With 3, passed taps leave 2, 1 and 0, and the
  // third decides the phase.
  amountToDo = std::max(phase()->ingredientAmount, 1);
  TutorialTapAtTheRightTime::closed->AddCallback([this] { RestartTurnAfterTutorial(); }, this);
}

void MiniGameTapAtTheRightTimeManager::StartMiniGame() {
  SetTapZoneActive(true);
  GoalProgressBar::StartArrowBarMoving(PassSeconds());
  if (Toast* toast = Toast::Instance()) toast->Reset();
  if (prefabHolder) {
    // Tapped animates child 0 of the holder, so old copies go before the new one is built.
    // Counting down keeps the remaining indexes valid even if a child leaves the list at once, and
    // the unsigned index never drops below 0.
    for (std::size_t i = prefabHolder->childCount(); i > 0; --i) {
      platform::Destroy(prefabHolder->child(i - 1));
    }
  }
  if (const Ingredient* ingredient = phase()->ingredient) {
    BuildCopy(ingredient->prefabTapAtTheRightTime, kPrefabHolder);
  }
  stage = Stage::WaitingForTap;
}

void MiniGameTapAtTheRightTimeManager::Tapped() {
  if (stage != Stage::WaitingForTap || TutorialTapAtTheRightTime::Showing()) return;
  stage = Stage::Graded;
  SetTapZoneActive(false);
  amountToDo -= 1;
  const float r = GoalProgressBar::Stop();
  platform::AnimationController* ingredient = IngredientController(prefabHolder.get());
  if (ingredient) ingredient->FireTrigger("Start");
  PlayActionSound();
  platform::DebugLog::Info("Valjanost " + std::to_string(r));
  const ExplainedGrade graded =
      GradeOnZone(GoalProgressBar::PastGoal(r, phase()->barPerfectGoal), PassSeconds(), kTapWords);
  // The count already excludes this tap, so 0 means it was the last turn; a Failed grade decides
  // the phase whatever is left.
  if (graded.quality == Quality::Failed || amountToDo <= 0) {
    stage = Stage::Decided;
    DecidePhase(graded);
  } else {
    RecordAndShow(graded);
    AfterPassedTurn(ingredient);
  }
}

void MiniGameTapAtTheRightTimeManager::AfterPassedTurn(
    const platform::AnimationController* ingredient) {
  platform::DebugLog::Info("DURATION " + std::to_string(FirstClipLength(ingredient)));
  // Keeps the grade up past its hide timer; StartMiniGame takes it down with Reset.
  Toast::Stay();
  // The fade starts 0.8 s before the next turn (3 s against 3.8 s), so the ingredient is replaced
  // after the fade has begun.
  Timer::Schedule(this, kBlackFadeAfterTap, [this] {
    if (MenuManager* menus = Menus()) menus->BlackTransition();
  });
  Timer::Schedule(this, kPauseAfterTap, [this] { StartMiniGame(); });
}

void MiniGameTapAtTheRightTimeManager::RestartTurnAfterTutorial() {
  // A popup closed in any other stage must not set the stopped arrow moving again.
  if (stage == Stage::WaitingForTap) GoalProgressBar::StartArrowBarMoving(PassSeconds());
}

MenuManager* MiniGameTapAtTheRightTimeManager::Menus() const {
  return canvas ? canvas->Find<MenuManager>() : nullptr;
}

}  // namespace bistro
