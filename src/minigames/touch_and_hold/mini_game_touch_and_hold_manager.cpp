#include "minigames/touch_and_hold/mini_game_touch_and_hold_manager.h"

#include <utility>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/grade_reason.h"
#include "cooking/phase_names.h"
#include "data/ingredient.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/phase_flow.h"
#include "minigames/scene_paths.h"
#include "minigames/toast.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "shell/timer.h"
#include "sound/sound_manager.h"

namespace bistro {

using minigame_paths::kPrefabHolder;
using minigame_paths::kProgressBar;
using minigame_paths::kTapZone;
using minigame_paths::kVersionPrefabHolder;

// The manager sits on the root "Canvas"; the scene's objects it uses lie below it.
const platform::ComponentType<MiniGameTouchAndHoldManager> kMiniGameTouchAndHoldManagerType(
    "MiniGameTouchAndHoldManager", [](auto& type) {
      type.Operation("Touch", &MiniGameTouchAndHoldManager::Touch)
          .Operation("TouchEnded", &MiniGameTouchAndHoldManager::TouchEnded)
          .RequiresPath(kVersionPrefabHolder)
          .RequiresPath(kPrefabHolder)
          .RequiresPath(kProgressBar)
          .RequiresPath(kTapZone);
    });

void MiniGameTouchAndHoldManager::OnCreate() {
  instance = platform::Ref<MiniGameTouchAndHoldManager>(this);
}

void MiniGameTouchAndHoldManager::OnStart() {
  if (!FindScene()) return;
  // The arrow waits for the hold, wherever an earlier scene left it.
  GoalProgressBar::started = false;
  GoalProgressBar::timePassed = 0;
  BuildContent();
  PictureInTutorial<TutorialTouchAndHold>(phase_->gameVersionPrefab);
}

bool MiniGameTouchAndHoldManager::FindScene() {
  canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  if (!canvas) {
    platform::DebugLog::Error("touch and hold: the scene has no Canvas");
    return false;
  }
  if (Toast* toast = Toast::Instance()) toast->Reset();
  platform::ScreenObject* zone = canvas->Find(kTapZone);
  tapZone = platform::Ref<platform::Image>(zone ? zone->Find<platform::Image>() : nullptr);
  gameVersionHolder = canvas->Find(kVersionPrefabHolder);
  prefabHolder = canvas->Find(kPrefabHolder);
  dish = GlobalVariables::dishInCreation;
  phase_ = CurrentPhase("touch and hold");
  return phase_ != nullptr;
}

void MiniGameTouchAndHoldManager::BuildContent() {
  if (gameVersionHolder && !phase_->gameVersionPrefab.empty()) {
    gameVersion = phase_->gameVersionPrefab.Instantiate(*gameVersionHolder);
  }
  const Ingredient* ingredient = phase_->ingredient;
  if (prefabHolder && ingredient && !ingredient->prefabTouchAndHold.empty()) {
    prefab = ingredient->prefabTouchAndHold.Instantiate(*prefabHolder);
  }
  platform::ScreenObject* bar = canvas->Find(kProgressBar);
  if (GoalProgressBar* goalBar = bar ? bar->Find<GoalProgressBar>() : nullptr) {
    goalBar->SetGoalValue(phase_->barPerfectGoal);
  }
}

void MiniGameTouchAndHoldManager::Touch() {
  // Behind the first visit's popup a hold would run and be graded unseen.
  if (!phase_ || holding_ || decided_ || TutorialTouchAndHold::Showing()) return;
  holding_ = true;
  FireIngredientTrigger("Start");
  GoalProgressBar::StartArrowBarMoving(phase_->timeLimit);
  if (tapZone) tapZone->catchesTouches = false;
  StartApplianceAnimation();
  SoundManager* sound = SoundManager::Instance();
  if (sound && !phase_->soundEffect.empty()) sound->PlayEffect(phase_->soundEffect);
}

void MiniGameTouchAndHoldManager::TouchEnded() {
  if (!holding_) return;
  holding_ = false;
  decided_ = true;
  StopEffect();
  const float reached = GoalProgressBar::Stop();
  FireIngredientTrigger("Stop");
  const ExplainedGrade graded = GradeArrival(
      GoalProgressBar::PastGoal(reached, phase_->barPerfectGoal), phase_->timeLimit, kHoldWords);
  if (Toast* toast = Toast::Instance()) toast->Show(graded, kToastSeconds);
  RecordGrade(graded, kTouchAndHoldPhase);
  if (graded.quality == Quality::Failed) {
    MiniGameFailed();
  } else {
    Timer::Schedule(this, kPassPause, [this] { MiniGameDone(); });
  }
}

void MiniGameTouchAndHoldManager::OnAppPause(bool paused) {
  if (paused) TouchEnded();
}

void MiniGameTouchAndHoldManager::MiniGameFailed() {
  StopEffect();
  if (Toast* toast = Toast::Instance())
    toast->Show(static_cast<int>(Quality::Failed), kToastSeconds);
  Toast::Stay();
  Timer::Schedule(this, kLoadPause, [this] {
    EndScreenManager::failed = true;
    LoadAfterPause(kEndGameScene);
  });
}

void MiniGameTouchAndHoldManager::MiniGameDone() {
  StopEffect();
  Toast::Stay();
  Timer::Schedule(this, kLoadPause, [this] {
    platform::DebugLog::Info("*********MINIGAME TOUCH AND HOLD DONE*********");
    MoveToNextPhase();
    if (DishDone()) platform::DebugLog::Info("JELO GOTOVO!");
    LoadAfterPause(SceneOfCurrentPhase());
  });
}

void MiniGameTouchAndHoldManager::LoadAfterPause(std::string sceneName) {
  LoadWithTransition(canvas.get(), sceneName, "touch and hold");
}

void MiniGameTouchAndHoldManager::FireIngredientTrigger(std::string_view trigger) {
  auto* animation = prefab ? prefab->Find<platform::AnimationController>() : nullptr;
  if (animation) animation->FireTrigger(trigger);
}

// The controller of the appliance copy's first child, or of the copy itself when that child
// has none, waits disabled until the hold begins.
void MiniGameTouchAndHoldManager::StartApplianceAnimation() {
  if (!gameVersion) return;
  platform::AnimationController* animation = nullptr;
  if (gameVersion->childCount() > 0) {
    animation = gameVersion->child(0).Find<platform::AnimationController>();
  }
  if (!animation) animation = gameVersion->Find<platform::AnimationController>();
  if (animation) animation->SetEnabled(true);
}

void MiniGameTouchAndHoldManager::StopEffect() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopEffect();
}

}  // namespace bistro
