#include "minigames/touch_and_hold/mini_game_touch_and_hold_manager.h"

#include "cooking/grade_reason.h"
#include "data/ingredient.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/scene_paths.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/component_type.h"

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

void MiniGameTouchAndHoldManager::OnStart() {
  if (!FindScene()) return;
  platform::ScreenObject* zone = canvas->Find(kTapZone);
  tapZone = platform::Ref<platform::Image>(zone ? zone->Find<platform::Image>() : nullptr);
  // The arrow waits for the hold, wherever an earlier scene left it.
  GoalProgressBar::started = false;
  GoalProgressBar::timePassed = 0;
  BuildContent();
  PictureInTutorial<TutorialTouchAndHold>(phase()->gameVersionPrefab);
}

void MiniGameTouchAndHoldManager::BuildContent() {
  versionPrefab = BuildCopy(phase()->gameVersionPrefab, kVersionPrefabHolder);
  if (const Ingredient* ingredient = phase()->ingredient) {
    prefab = BuildCopy(ingredient->prefabTouchAndHold, kPrefabHolder);
  }
  PlaceGoal();
}

void MiniGameTouchAndHoldManager::Touch() {
  // Behind the first visit's popup a hold would run and be graded unseen.
  if (!phase() || holding_ || decided_ || TutorialTouchAndHold::Showing()) return;
  holding_ = true;
  FireIngredientTrigger("Start");
  GoalProgressBar::StartArrowBarMoving(PassSeconds());
  if (tapZone) tapZone->catchesTouches = false;
  StartApplianceAnimation();
  StartEffect();
}

void MiniGameTouchAndHoldManager::TouchEnded() {
  if (!holding_) return;
  holding_ = false;
  decided_ = true;
  StopEffect();
  const float reached = GoalProgressBar::Stop();
  FireIngredientTrigger("Stop");
  const ExplainedGrade graded = GradeOnZone(
      GoalProgressBar::PastGoal(reached, phase()->barPerfectGoal), PassSeconds(), kHoldWords);
  DecidePhase(graded);
}

void MiniGameTouchAndHoldManager::OnAppPause(bool paused) {
  // With no hold running TouchEnded returns at once, so a pause before the first press leaves the
  // phase open. Resuming needs no action, since an interrupted hold is already graded.
  if (paused) TouchEnded();
}

void MiniGameTouchAndHoldManager::FireIngredientTrigger(std::string_view trigger) {
  // The ingredient's copy is missing when the phase has no ingredient or the ingredient has no
  // template for this game; the hold then runs without this animation.
  auto* animation = prefab ? prefab->Find<platform::AnimationController>() : nullptr;
  if (animation) animation->FireTrigger(trigger);
}

// The controller of the appliance copy's first child, or of the copy itself when that child
// has none, waits disabled until the hold begins.
void MiniGameTouchAndHoldManager::StartApplianceAnimation() {
  if (!versionPrefab) return;
  platform::AnimationController* animation = nullptr;
  if (versionPrefab->childCount() > 0) {
    animation = versionPrefab->child(0).Find<platform::AnimationController>();
  }
  if (!animation) animation = versionPrefab->Find<platform::AnimationController>();
  if (animation) animation->SetEnabled(true);
}

}  // namespace bistro
