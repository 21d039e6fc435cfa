/*
 * Tells which phase of the dish in creation is being played and where the cooking goes next,
 * working from the dish and the phase index kept in GlobalVariables. SceneOfCurrentPhase reads
 * that index at the moment of the call, so MoveToNextPhase has to come first when the following
 * phase's scene is wanted. The functions that write records, index or failure flag do nothing
 * during practice.
 */
#include "minigames/phase_flow.h"

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/kept_cooking.h"
#include "cooking/practice_run.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/scenes/scene.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

platform::ScreenObject* SceneCanvas() {
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  return scene ? scene->FindRoot("Canvas") : nullptr;
}

const DishCreationPhase* CurrentPhase(std::string_view game) {
  // Besides the error, this test makes the lookup below valid: past it the dish is not null and
  // the index lies within creationPhases.
  if (DishDone()) {
    platform::DebugLog::Error(std::string(game) + ": no dish phase is being cooked");
    return nullptr;
  }
  const Dish* dish = GlobalVariables::dishInCreation;
  return &dish->creationPhases[static_cast<std::size_t>(GlobalVariables::creationPhaseIndex.get())];
}

void RecordGrade(const ExplainedGrade& graded, const char* phaseName) {
  if (practice_run::Active()) return;
  QualityManager::qualities->push_back({graded.quality, phaseName, graded.reason});
}

void MoveToNextPhase() {
  if (practice_run::Active()) return;
  GlobalVariables::creationPhaseIndex = GlobalVariables::creationPhaseIndex + 1;
  kept_cooking::Update();
}

void SetCookingFailed(bool failed) {
  if (!practice_run::Active()) EndScreenManager::failed = failed;
}

bool DishDone() {
  const Dish* dish = GlobalVariables::dishInCreation;
  const int index = GlobalVariables::creationPhaseIndex;
  // With three phases, indices 0 to 2 are playable and 3 means done. The size is cast to int so
  // that a negative index is compared as negative.
  return !dish || index < 0 || index >= static_cast<int>(dish->creationPhases.size());
}

std::string SceneOfCurrentPhase() {
  return DishDone() ? kEndGameScene : CurrentPhase("")->sceneName;
}

void LoadWithTransition(const platform::ScreenObject* canvas, const std::string& sceneName,
                        std::string_view game) {
  MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr;
  if (!menus) {
    platform::DebugLog::Error(std::string(game) + ": no screen manager on Canvas to load " +
                              sceneName);
    return;
  }
  menus->LoadSceneWithComingTransition(sceneName);
}

}  // namespace bistro
