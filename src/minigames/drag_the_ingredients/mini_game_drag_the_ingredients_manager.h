#pragma once

#include "minigames/mini_game_of.h"
#include "platform/core/ref.h"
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
class MiniGameDragTheIngredientsManager : public MiniGameOf<MiniGameDragTheIngredientsManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::DragTheIngredients;

  /// The copy of the phase's template.
  platform::Ref<platform::ScreenObject> prefab;
  /// Ingredients still to place: the template's direct children named with "Start".
  int ingredientsToDrag = 0;

  /// An ingredient landed on its spot.
  void IngredientDragged();

 protected:
  void OnStart() override;

 private:
  enum class Outcome { Playing, Graded, TimedOut };

  void BuildTemplate();
  void TimeOut();
  void MiniGameDone();

  Outcome outcome_ = Outcome::Playing;
  /// The task was completed: its grade is recorded, on time or late.
  bool completed_ = false;
};

}  // namespace bistro
