#include "minigames/mix_food/minigame_mix_food_manager.h"

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/phase_names.h"
#include "minigames/goal_circle.h"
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
using minigame_paths::kTapZone;

namespace {

constexpr float kFullTurn = 360;

}  // namespace

// The manager sits on the root "Canvas"; the scene's objects it uses lie below it.
const platform::ComponentType<MinigameMixFoodManager> kMinigameMixFoodManagerType(
    "MinigameMixFoodManager", [](auto& type) {
      type.Operation("Clicked", &MinigameMixFoodManager::Clicked)
          .RequiresPath(kPrefabHolder)
          .RequiresPath(kTapZone);
    });

void MinigameMixFoodManager::OnCreate() {
  instance = platform::Ref<MinigameMixFoodManager>(this);
}

void MinigameMixFoodManager::OnStart() {
  clickCount = 0;
  canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  prefabHolder = canvas ? canvas->Find(kPrefabHolder) : nullptr;
  if (Toast* toast = Toast::Instance()) toast->Reset();
  if (!ReadCookingState()) return;
  BuildBowl();
  stage = Stage::Mixing;
}

bool MinigameMixFoodManager::ReadCookingState() {
  dish = GlobalVariables::dishInCreation;
  phaseIndex = GlobalVariables::creationPhaseIndex;
  if (!canvas) {
    platform::DebugLog::Error("mix food: the scene has no Canvas");
    return false;
  }
  return CurrentPhase("mix food") != nullptr;
}

void MinigameMixFoodManager::BuildBowl() {
  const DishCreationPhase& phase = dish->creationPhases[static_cast<std::size_t>(phaseIndex)];
  if (!prefabHolder || phase.gameVersionPrefab.empty()) {
    platform::DebugLog::Error("mix food: the phase names no bowl to mix in");
    return;
  }
  prefab = phase.gameVersionPrefab.Instantiate(*prefabHolder);
  PictureInTutorial<TutorialMixFood>(phase.gameVersionPrefab);
}

bool MinigameMixFoodManager::Accepting() const {
  return stage == Stage::Mixing && !TutorialMixFood::Showing();
}

void MinigameMixFoodManager::Clicked() {
  if (!Accepting()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_MixingFood();
  const bool lastTap = clickCount + 1 >= timesToClick;
  const ExplainedGrade graded = MeasureTap(lastTap);
  clickCount += 1;
  FireBowlTrigger();
  Record(graded);
  const bool failed = graded.quality == Quality::Failed;
  if (failed) MiniGameFailed(graded);
  if (Toast* toast = Toast::Instance()) toast->Show(graded, kToastSeconds);
  if (!lastTap) GoalCircle::SetZoneAtRandomPos();
  if (!failed && clickCount >= timesToClick) MiniGameDone();
}

// The distance is a share of the knob's turn, which takes the circle's limit time.
ExplainedGrade MinigameMixFoodManager::MeasureTap(bool lastTap) {
  const float distance = lastTap ? GoalCircle::StopMoving() : GoalCircle::ChangeDirection();
  const float turn = distance / kFullTurn;
  return GradeArrival(GoalCircle::knobPastZone ? turn : -turn, GoalCircle::limitTime, kTapWords);
}

void MinigameMixFoodManager::Record(const ExplainedGrade& graded) {
  RecordGrade(graded, kMixFoodPhase);
}

void MinigameMixFoodManager::MiniGameDone() {
  if (stage != Stage::Mixing) return;
  stage = Stage::Decided;
  CloseTapZone();
  platform::DebugLog::Info("*********MINIGAME MIXFOOD DONE*********");
  Toast::Stay();
  MoveToNextPhase();
  StopMixingMotion();
  GoalCircle::StopMoving();
  Timer::Schedule(this, kPassPause, [this] { Load(SceneOfCurrentPhase()); });
}

// The failure closes "TapZone" at once: a tap in the pause before the end screen would grade
// and record again, and a third one would close the phase as passed.
void MinigameMixFoodManager::MiniGameFailed(const ExplainedGrade& graded) {
  stage = Stage::Decided;
  CloseTapZone();
  Record(graded);
  Toast::Stay();
  Timer::Schedule(this, kFailPause, [this] {
    EndScreenManager::failed = true;
    Load(kEndGameScene);
  });
}

void MinigameMixFoodManager::CloseTapZone() {
  if (platform::ScreenObject* tapZone = canvas ? canvas->Find(kTapZone) : nullptr) {
    tapZone->SetActiveFlag(false);
  }
}

void MinigameMixFoodManager::StopMixingMotion() {
  if (!prefab || prefab->childCount() == 0) return;
  if (auto* motion = prefab->child(0).Find<platform::AnimationController>()) {
    motion->SetEnabled(false);
  }
}

void MinigameMixFoodManager::FireBowlTrigger() {
  if (auto* bowl = prefab ? prefab->Find<platform::AnimationController>() : nullptr) {
    bowl->FireTrigger("next");
  }
}

void MinigameMixFoodManager::Load(const std::string& sceneName) {
  LoadWithTransition(canvas.get(), sceneName, "mix food");
}

}  // namespace bistro
