/*
 * Lets one tap stop an arrow on its single pass over the goal bar and grades it, or fails the
 * phase when the pass runs out. SetUp registers the listeners, builds the copies, waits, then
 * starts the sound, the arrow and the appliance together. Done and TimerExpired compete to end the
 * phase: both go through Accepting, and whichever is accepted first sets done and shuts out the
 * other.
 */
#include "minigames/tap_when_its_done/mini_game_tap_when_its_done_manager.h"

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
const platform::ComponentType<MiniGameTapWhenItsDoneManager> kMiniGameTapWhenItsDoneManagerType(
    "MiniGameTapWhenItsDoneManager", [](auto& type) {
      type.Operation("Done", &MiniGameTapWhenItsDoneManager::Done)
          .Operation("TimerExpired", &MiniGameTapWhenItsDoneManager::TimerExpired)
          .RequiresPath(kVersionPrefabHolder)
          .RequiresPath(kPrefabHolder)
          .RequiresPath(kProgressBar)
          .RequiresPath(kTapZone);
    });

void MiniGameTapWhenItsDoneManager::OnStart() {
  StartRoutine(SetUp());
}

platform::Routine MiniGameTapWhenItsDoneManager::SetUp() {
  if (!FindScene()) co_return;
  // Both events belong to classes rather than to this scene, so each callback is given this
  // component as its owner.
  const platform::Ref<platform::Component> owner(this);
  GoalProgressBar::timeOut->AddCallback([this] { TimerExpired(); }, owner);
  TutorialtapWhenItsDone::closed->AddCallback([this] { RestartPass(); }, owner);
  BuildContent();
  // A tutorial closed during these 0.8 s finds arrowStarted_ false, so RestartPass does nothing
  // and StartCooking gives the arrow its full pass.
  co_await platform::WaitSeconds(kPreparingSeconds);
  StartCooking();
}

void MiniGameTapWhenItsDoneManager::BuildContent() {
  versionPrefab = BuildCopy(phase()->gameVersionPrefab, kVersionPrefabHolder);
  PictureInTutorial<TutorialtapWhenItsDone>(phase()->gameVersionPrefab);
  if (const Ingredient* ingredient = phase()->ingredient) {
    prefab = BuildCopy(ingredient->prefabTapWhenItsDone, kPrefabHolder);
    PictureInTutorial<TutorialtapWhenItsDone>(ingredient->prefabTapWhenItsDone);
  }
  PlaceGoal();
}

void MiniGameTapWhenItsDoneManager::StartCooking() {
  StartEffect();
  GoalProgressBar::StartArrowBarMoving(PassSeconds());
  arrowStarted_ = true;
  FireApplianceTrigger("Start");
}

void MiniGameTapWhenItsDoneManager::RestartPass() {
  // Once the phase is decided the arrow has to stay stopped; before the first start, StartCooking
  // is still to come.
  if (done || !arrowStarted_) return;
  GoalProgressBar::StartArrowBarMoving(PassSeconds());
}

bool MiniGameTapWhenItsDoneManager::Accepting() const {
  return !done && arrowStarted_ && !TutorialtapWhenItsDone::Showing();
}

void MiniGameTapWhenItsDoneManager::Done() {
  if (!Accepting()) return;
  // Set before the arrow is stopped, so that a time-out raised from here on is refused by
  // Accepting.
  done = true;
  StopEffect();
  FireApplianceTrigger("Stop");
  const float reached = GoalProgressBar::Stop();
  const ExplainedGrade graded = GradeOnZone(
      GoalProgressBar::PastGoal(reached, phase()->barPerfectGoal), PassSeconds(), kTapWords);
  DecidePhase(graded);
}

void MiniGameTapWhenItsDoneManager::TimerExpired() {
  if (!Accepting()) return;
  done = true;
  StopEffect();
  quality = Quality::Failed;
  TimeOutPhase();
}

void MiniGameTapWhenItsDoneManager::FireApplianceTrigger(std::string_view trigger) {
  // The controller is looked up on the copy's first child at each trigger; without such a child or
  // controller the trigger is dropped and grading goes on.
  if (!versionPrefab || versionPrefab->childCount() == 0) return;
  auto* animation = versionPrefab->child(0).Find<platform::AnimationController>();
  if (animation) animation->FireTrigger(trigger);
}

}  // namespace bistro
