#include "minigames/mix_food/minigame_mix_food_manager.h"

#include "minigames/goal_circle.h"
#include "minigames/scene_paths.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/component_type.h"
#include "platform/log/debug_log.h"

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

void MinigameMixFoodManager::OnStart() {
  clickCount = 0;
  if (!FindScene()) return;
  BuildBowl();
  stage = Stage::Mixing;
}

void MinigameMixFoodManager::BuildBowl() {
  prefab = BuildCopy(phase()->gameVersionPrefab, kPrefabHolder);
  if (!prefab) {
    platform::DebugLog::Error("mix food: the phase names no bowl to mix in");
    return;
  }
  PictureInTutorial<TutorialMixFood>(phase()->gameVersionPrefab);
}

bool MinigameMixFoodManager::Accepting() const {
  return stage == Stage::Mixing && !TutorialMixFood::Showing();
}

void MinigameMixFoodManager::Clicked() {
  if (!Accepting()) return;
  PlayActionSound();
  const bool lastTap = clickCount + 1 >= timesToClick;
  const ExplainedGrade graded = MeasureTap(lastTap);
  clickCount += 1;
  FireBowlTrigger();
  RecordAndShow(graded);
  const bool failed = graded.quality == Quality::Failed;
  if (failed) MiniGameFailed(graded);
  if (!lastTap) GoalCircle::SetZoneAtRandomPos();
  if (!failed && clickCount >= timesToClick) MiniGameDone();
}

// The distance is a share of the knob's turn, which takes the circle's limit time (longer with
// assist: the circle reads the assist as it starts, as the phase does).
ExplainedGrade MinigameMixFoodManager::MeasureTap(bool lastTap) {
  const float distance = lastTap ? GoalCircle::StopMoving() : GoalCircle::ChangeDirection();
  const float turn = distance / kFullTurn;
  return GradeOnZone(GoalCircle::knobPastZone ? turn : -turn, GoalCircle::limitTime, kTapWords);
}

void MinigameMixFoodManager::MiniGameDone() {
  if (stage != Stage::Mixing) return;
  stage = Stage::Decided;
  StopMixingMotion();
  GoalCircle::StopMoving();
  PassPhase();
}

// The failure closes "TapZone" at once: a tap in the pause before the end screen would grade
// and record again, and a third one would close the phase as passed.
void MinigameMixFoodManager::MiniGameFailed(const ExplainedGrade& graded) {
  stage = Stage::Decided;
  SetTapZoneActive(false);
  FailPhase(graded);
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

}  // namespace bistro
