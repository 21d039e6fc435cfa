#include "minigames/tap_at_the_right_time/mini_game_tap_at_the_right_time_manager.h"

#include <algorithm>
#include <string>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/grade_reason.h"
#include "cooking/phase_names.h"
#include "data/ingredient.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/phase_flow.h"
#include "minigames/toast.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "shell/screens/menu_manager.h"
#include "shell/timer.h"
#include "sound/sound_manager.h"

namespace bistro {

const platform::ComponentType<MiniGameTapAtTheRightTimeManager>
    kMiniGameTapAtTheRightTimeManagerType("MiniGameTapAtTheRightTimeManager", [](auto& type) {
      type.Operation("Tapped", &MiniGameTapAtTheRightTimeManager::Tapped)
          .RequiresPath("PrefabHolder")
          .RequiresPath("ProgressBar")
          .RequiresPath("TapZone");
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
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  canvas = scene ? scene->FindRoot("Canvas") : nullptr;
  if (Toast* toast = Toast::Instance()) toast->Reset();
  if (!canvas) return;
  prefabHolder = canvas->Find("PrefabHolder");
  progressBar = canvas->Find("ProgressBar");
  if (!ReadCookingState()) return;
  if (auto* bar = progressBar ? progressBar->Find<GoalProgressBar>() : nullptr) {
    bar->SetGoalValue(phase.barPerfectGoal);
  }
  StartMiniGame();
  if (phase.ingredient) {
    PictureInTutorial<TutorialTapAtTheRightTime>(phase.ingredient->prefabTapAtTheRightTime);
  }
  amountToDo = std::max(phase.ingredientAmount, 1);
  TutorialTapAtTheRightTime::closed->AddCallback([this] { RestartTurnAfterTutorial(); }, this);
}

bool MiniGameTapAtTheRightTimeManager::ReadCookingState() {
  currentlyMaking = GlobalVariables::dishInCreation;
  const DishCreationPhase* current = CurrentPhase("tap at the right time");
  if (!current) return false;
  phase = *current;
  return true;
}

void MiniGameTapAtTheRightTimeManager::StartMiniGame() {
  SetTapZoneActive(true);
  GoalProgressBar::StartArrowBarMoving(phase.timeLimit);
  if (Toast* toast = Toast::Instance()) toast->Reset();
  if (prefabHolder) {
    for (std::size_t i = prefabHolder->childCount(); i > 0; --i) {
      platform::Destroy(prefabHolder->child(i - 1));
    }
    const platform::TemplateRef* ingredient =
        phase.ingredient ? &phase.ingredient->prefabTapAtTheRightTime : nullptr;
    if (ingredient && !ingredient->empty()) ingredient->Instantiate(*prefabHolder);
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
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_EggBreak();
  platform::DebugLog::Info("Valjanost " + std::to_string(r));
  const ExplainedGrade graded =
      GradeArrival(GoalProgressBar::PastGoal(r, phase.barPerfectGoal), phase.timeLimit, kTapWords);
  RecordGrade(graded, kTapAtTheRightTimePhase);
  if (Toast* toast = Toast::Instance()) toast->Show(graded);
  if (graded.quality == Quality::Failed) {
    FailPhase();
  } else if (amountToDo <= 0) {
    stage = Stage::Decided;
    Timer::Schedule(this, kPauseAfterTap, [this] { MiniGameDone(); });
  } else {
    AfterPassedTurn(ingredient);
  }
}

void MiniGameTapAtTheRightTimeManager::FailPhase() {
  stage = Stage::Decided;
  EndScreenManager::failed = true;
  Timer::Schedule(this, kPauseAfterTap, [this] {
    LoadWithTransition(canvas.get(), kEndGameScene, "tap at the right time");
  });
}

void MiniGameTapAtTheRightTimeManager::AfterPassedTurn(
    const platform::AnimationController* ingredient) {
  platform::DebugLog::Info("DURATION " + std::to_string(FirstClipLength(ingredient)));
  Toast::Stay();
  Timer::Schedule(this, kBlackFadeAfterTap, [this] {
    if (MenuManager* menus = Menus()) menus->BlackTransition();
  });
  Timer::Schedule(this, kPauseAfterTap, [this] {
    if (Toast* toast = Toast::Instance()) toast->Reset();
    StartMiniGame();
  });
}

void MiniGameTapAtTheRightTimeManager::MiniGameDone() {
  Toast::Stay();
  EndScreenManager::failed = false;
  platform::DebugLog::Info("*********MINIGAME TAP AT THE RIGHT TIME DONE*********");
  MoveToNextPhase();
  LoadWithTransition(canvas.get(), SceneOfCurrentPhase(), "tap at the right time");
}

void MiniGameTapAtTheRightTimeManager::RestartTurnAfterTutorial() {
  if (stage == Stage::WaitingForTap) GoalProgressBar::StartArrowBarMoving(phase.timeLimit);
}

void MiniGameTapAtTheRightTimeManager::SetTapZoneActive(bool active) const {
  if (platform::ScreenObject* zone = canvas ? canvas->Find("TapZone") : nullptr) {
    zone->SetActiveFlag(active);
  }
}

MenuManager* MiniGameTapAtTheRightTimeManager::Menus() const {
  return canvas ? canvas->Find<MenuManager>() : nullptr;
}

}  // namespace bistro
