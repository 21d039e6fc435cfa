#pragma once

#include <string>

#include "cooking/grade_reason.h"
#include "cooking/quality.h"
#include "data/dish.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The drag game: the phase's template shows ingredients and their spots, and the player drags
/// every ingredient onto its spot before the phase timer runs out. The last landing grades the
/// phase by the time left; running out of time fails the dish without a record.
///
/// The phase is decided once. After the grade, further landings (a template with more items than
/// "Start" children) change nothing. After a time-out the player may still drag; the landing
/// that completes the task then is graded Failed and recorded, and loads nothing more.
///
/// The scene has "VersionPrefabHolder" under "Canvas" (empty: the template is built into it) and
/// the phase's MiniGameTimer.
class MiniGameDragTheIngredientsManager
    : public platform::ComponentOf<MiniGameDragTheIngredientsManager> {
 public:
  /// From the grade or the failure to the next scene's load.
  static constexpr float kEndPause = 3.8f;

  /// The live manager, set when the component is created; nullptr once it is destroyed.
  static MiniGameDragTheIngredientsManager* Instance() { return instance.get().get(); }

  Dish* inCreation = nullptr;
  /// The copy of the phase's template.
  platform::Ref<platform::ScreenObject> prefab;
  /// Ingredients still to place: the template's direct children named with "Start".
  int ingredientsToDrag = 0;
  platform::Ref<platform::ScreenObject> canvas;

  /// An ingredient landed on its spot.
  void IngredientDragged();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline platform::RunStatic<platform::Ref<MiniGameDragTheIngredientsManager>> instance{};

  enum class Outcome { Playing, Graded, TimedOut };

  bool FindPhase();
  void BuildTemplate();
  void ListenForTimeOut();
  void TimeOut();
  /// Grades the phase by the time left, records it and shows it.
  ExplainedGrade GradeAndRecord();
  void MiniGameDone();
  /// Shows Failed with `reason` and ends the dish.
  void MiniGameFailed(const std::string& reason);
  void PassPhase();
  void LoadScene(const std::string& sceneName);

  const DishCreationPhase* phase_ = nullptr;
  Outcome outcome_ = Outcome::Playing;
  /// The task was completed: its grade is recorded, on time or late.
  bool completed_ = false;
};

}  // namespace bistro
