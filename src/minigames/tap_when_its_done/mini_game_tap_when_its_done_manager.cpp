#include "minigames/tap_when_its_done/mini_game_tap_when_its_done_manager.h"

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
const platform::ComponentType<MiniGameTapWhenItsDoneManager> kMiniGameTapWhenItsDoneManagerType(
    "MiniGameTapWhenItsDoneManager", [](auto& type) {
      type.Operation("Done", &MiniGameTapWhenItsDoneManager::Done)
          .Operation("TimerExpired", &MiniGameTapWhenItsDoneManager::TimerExpired)
          .RequiresPath(kVersionPrefabHolder)
          .RequiresPath(kPrefabHolder)
          .RequiresPath(kProgressBar)
          .RequiresPath(kTapZone);
    });

void MiniGameTapWhenItsDoneManager::OnCreate() {
  instance = platform::Ref<MiniGameTapWhenItsDoneManager>(this);
}

void MiniGameTapWhenItsDoneManager::OnStart() {
  StartRoutine(SetUp());
}

platform::Routine MiniGameTapWhenItsDoneManager::SetUp() {
  if (!FindScene()) co_return;
  const platform::Ref<platform::Component> owner(this);
  GoalProgressBar::timeOut->AddCallback([this] { TimerExpired(); }, owner);
  TutorialtapWhenItsDone::closed->AddCallback([this] { RestartPass(); }, owner);
  BuildContent();
  co_await platform::WaitSeconds(kPreparingSeconds);
  StartCooking();
}

bool MiniGameTapWhenItsDoneManager::FindScene() {
  canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  if (!canvas) {
    platform::DebugLog::Error("tap when it's done: the scene has no Canvas");
    return false;
  }
  prefabHolder = canvas->Find(kPrefabHolder);
  versionPrefabHolder = canvas->Find(kVersionPrefabHolder);
  if (Toast* toast = Toast::Instance()) toast->Reset();
  dish = GlobalVariables::dishInCreation;
  phase_ = CurrentPhase("tap when it's done");
  return phase_ != nullptr;
}

void MiniGameTapWhenItsDoneManager::BuildContent() {
  if (versionPrefabHolder && !phase_->gameVersionPrefab.empty()) {
    versionPrefab = phase_->gameVersionPrefab.Instantiate(*versionPrefabHolder);
  }
  PictureInTutorial<TutorialtapWhenItsDone>(phase_->gameVersionPrefab);
  const Ingredient* ingredient = phase_->ingredient;
  if (prefabHolder && ingredient && !ingredient->prefabTapWhenItsDone.empty()) {
    prefab = ingredient->prefabTapWhenItsDone.Instantiate(*prefabHolder);
  }
  if (ingredient) PictureInTutorial<TutorialtapWhenItsDone>(ingredient->prefabTapWhenItsDone);
  platform::ScreenObject* bar = canvas->Find(kProgressBar);
  if (GoalProgressBar* goalBar = bar ? bar->Find<GoalProgressBar>() : nullptr) {
    goalBar->SetGoalValue(phase_->barPerfectGoal);
  }
}

void MiniGameTapWhenItsDoneManager::StartCooking() {
  SoundManager* sound = SoundManager::Instance();
  if (sound && !phase_->soundEffect.empty()) sound->PlayEffect(phase_->soundEffect);
  GoalProgressBar::StartArrowBarMoving(phase_->timeLimit);
  arrowStarted_ = true;
  FireApplianceTrigger("Start");
}

void MiniGameTapWhenItsDoneManager::RestartPass() {
  if (done || !arrowStarted_) return;
  GoalProgressBar::StartArrowBarMoving(phase_->timeLimit);
}

bool MiniGameTapWhenItsDoneManager::Accepting() const {
  return !done && arrowStarted_ && !TutorialtapWhenItsDone::Showing();
}

void MiniGameTapWhenItsDoneManager::Done() {
  if (!Accepting()) return;
  done = true;
  StopEffect();
  FireApplianceTrigger("Stop");
  const float reached = GoalProgressBar::Stop();
  const ExplainedGrade graded = GradeArrival(
      GoalProgressBar::PastGoal(reached, phase_->barPerfectGoal), phase_->timeLimit, kTapWords);
  Grade(graded);
  if (graded.quality == Quality::Failed) {
    MiniGameFailed();
  } else {
    Timer::Schedule(this, kPassPause, [this] { MiniGameDone(); });
  }
}

void MiniGameTapWhenItsDoneManager::TimerExpired() {
  if (!Accepting()) return;
  done = true;
  StopEffect();
  quality = Quality::Failed;
  Grade({quality, kRanOutOfTime});
  MiniGameFailed();
}

void MiniGameTapWhenItsDoneManager::Grade(const ExplainedGrade& graded) {
  RecordGrade(graded, kTapWhenItsDonePhase);
  if (Toast* toast = Toast::Instance()) toast->Show(graded, kToastSeconds);
}

void MiniGameTapWhenItsDoneManager::MiniGameFailed() {
  StopEffect();
  Toast::Stay();
  Timer::Schedule(this, kLoadPause, [this] {
    EndScreenManager::failed = true;
    LoadAfterPause(kEndGameScene);
  });
}

void MiniGameTapWhenItsDoneManager::MiniGameDone() {
  StopEffect();
  if (platform::ScreenObject* tapZone = canvas ? canvas->Find(kTapZone) : nullptr) {
    tapZone->SetActiveFlag(false);
  }
  Toast::Stay();
  platform::DebugLog::Info("*********MINIGAME TAP WHEN ITS DONE DONE*********");
  MoveToNextPhase();
  Timer::Schedule(this, kLoadPause, [this] {
    if (DishDone()) platform::DebugLog::Info("JELO GOTOVO");
    LoadAfterPause(SceneOfCurrentPhase());
  });
}

void MiniGameTapWhenItsDoneManager::LoadAfterPause(std::string sceneName) {
  LoadWithTransition(canvas.get(), sceneName, "tap when it's done");
}

void MiniGameTapWhenItsDoneManager::FireApplianceTrigger(std::string_view trigger) {
  if (!versionPrefab || versionPrefab->childCount() == 0) return;
  auto* animation = versionPrefab->child(0).Find<platform::AnimationController>();
  if (animation) animation->FireTrigger(trigger);
}

void MiniGameTapWhenItsDoneManager::StopEffect() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopEffect();
}

}  // namespace bistro
