/*
 * Builds the phase's template, counts the ingredients in it and turns landings or the timer into
 * one outcome. Each landed item calls `IngredientDragged`, which counts down to the grade, while
 * the phase timer calls `TimeOut`. Both paths check `outcome_`, so whichever comes first decides
 * the phase.
 */
#include "minigames/drag_the_ingredients/mini_game_drag_the_ingredients_manager.h"

#include <string_view>

#include "cooking/grade_reason.h"
#include "minigames/scene_paths.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/content/component_type.h"
#include "platform/log/debug_log.h"
#include "settings/play_settings.h"

namespace bistro {

using minigame_paths::kVersionPrefabHolder;

namespace {

constexpr std::string_view kItemMark = "Start";

}  // namespace

// The manager sits on the root "Canvas"; the template's holder lies below it.
const platform::ComponentType<MiniGameDragTheIngredientsManager>
    kMiniGameDragTheIngredientsManagerType("MiniGameDragTheIngredientsManager", [](auto& type) {
      type.RequiresPath(kVersionPrefabHolder);
    });

void MiniGameDragTheIngredientsManager::OnStart() {
  if (!FindScene()) return;
  BuildTemplate();
  StartPhaseTimer([this] { TimeOut(); });
}

void MiniGameDragTheIngredientsManager::BuildTemplate() {
  prefab = BuildCopy(phase()->gameVersionPrefab, kVersionPrefabHolder);
  if (!prefab) {
    platform::DebugLog::Error("drag the ingredients: the phase has no template to drag in");
    return;
  }
  PictureInTutorial<TutorialDragTheIngredients>(phase()->gameVersionPrefab);
  for (std::size_t i = 0; i < prefab->childCount(); ++i) {
    // The mark may stand anywhere in the name; children "Start1", "Start2" and "End1" give a count
    // of 2.
    if (prefab->child(i).name().find(kItemMark) != std::string::npos) ++ingredientsToDrag;
  }
}

void MiniGameDragTheIngredientsManager::TimeOut() {
  if (outcome_ != Outcome::Playing) return;
  outcome_ = Outcome::TimedOut;
  TimeOutPhase();
}

void MiniGameDragTheIngredientsManager::IngredientDragged() {
  PlayActionSound();
  play_settings::Pulse(platform::FeelMoment::Landing);
  // The count may drop below zero when extra items land; `completed_` then keeps the grading from
  // running twice. With a count of 2, the second landing grades and a third only plays its sound
  // and pulse.
  --ingredientsToDrag;
  if (ingredientsToDrag > 0 || completed_ || !phase()) return;
  completed_ = true;
  if (outcome_ == Outcome::Playing) {
    MiniGameDone();
    return;
  }
  // Completed after the time-out: the late grade is recorded and shown, the failure that is
  // already on its way stands.
  RecordAndShow(GradeByTimeLeft());
}

void MiniGameDragTheIngredientsManager::MiniGameDone() {
  // Set before deciding, so a later `TimeOut` returns at once.
  outcome_ = Outcome::Graded;
  DecidePhase(GradeByTimeLeft());
}

}  // namespace bistro
