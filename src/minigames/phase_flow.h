#pragma once

#include <string>
#include <string_view>

#include "cooking/grade_reason.h"
#include "data/dish_records.h"
#include "platform/core/screen_object.h"

namespace bistro {

// How every mini-game hands the cooking on: to the next phase's scene, or to the end screen.

/// The scene that ends every cooking, finished or failed.
inline constexpr const char* kEndGameScene = "EndGameScreen";

/// The active scene's root "Canvas", below which a mini-game scene keeps its objects; nullptr
/// without one.
platform::ScreenObject* SceneCanvas();
/// The phase being played: the one at GlobalVariables::creationPhaseIndex of the dish in
/// creation, or nullptr, with an error naming the game, when no dish phase is being cooked.
const DishCreationPhase* CurrentPhase(std::string_view game);
/// Appends the grade and its reason to the cooking's records, under `phaseName`; a practice run
/// (practice_run) records nothing.
void RecordGrade(const ExplainedGrade& graded, const char* phaseName);
/// Moves the cooking past the phase just passed: GlobalVariables::creationPhaseIndex up by one,
/// stored with the records so far when the cooking is kept in progress (kept_cooking). A
/// practice run stays on its phase, so it can play it again.
void MoveToNextPhase();
/// Sets the cooking's failure flag (EndScreenManager::failed); a practice run leaves it.
void SetCookingFailed(bool failed);
/// True once the phase index is past the last phase of the dish in creation (or outside its
/// phases, which only broken content gives).
bool DishDone();
/// The scene the cooking goes to now: the one of the phase at the index, or kEndGameScene once
/// the dish is done.
std::string SceneOfCurrentPhase();
/// Loads the scene with the arriving transition of the screen manager on `canvas`; without one
/// it logs an error naming the game and the scene.
void LoadWithTransition(const platform::ScreenObject* canvas, const std::string& sceneName,
                        std::string_view game);

}  // namespace bistro
