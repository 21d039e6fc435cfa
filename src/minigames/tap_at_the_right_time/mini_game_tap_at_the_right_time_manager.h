#pragma once

#include "data/dish.h"
#include "data/dish_records.h"
#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

class MenuManager;

/// Runs the tap-at-the-right-time scene: an arrow runs along the goal bar and the player taps
/// once per turn; each tap is graded by the arrow's distance from the goal and recorded. A
/// phase plays one turn per unit of its ingredient. A Failed tap ends the dish; after the last
/// turn the next phase's scene (or the end screen) loads. Once a turn is graded, taps change
/// nothing until the next turn starts, and once the phase is decided, nothing at all. On the
/// first visit the turn starts again when the tutorial's popup is left, so reading it costs
/// the player nothing.
class MiniGameTapAtTheRightTimeManager
    : public platform::ComponentOf<MiniGameTapAtTheRightTimeManager> {
 public:
  /// From a tap to the next turn, to the end of the phase, or to the end screen.
  static constexpr float kPauseAfterTap = 3.8f;
  /// From a tap that another turn follows to the black fade.
  static constexpr float kBlackFadeAfterTap = 3;

  Dish* currentlyMaking = nullptr;
  DishCreationPhase phase;
  platform::Ref<platform::ScreenObject> prefabHolder;
  platform::Ref<platform::ScreenObject> canvas;
  platform::Ref<platform::ScreenObject> progressBar;
  /// Turns still to play.
  int amountToDo = 0;

  /// The "TapZone" control's tap: grades the arrow's place, once per turn.
  void Tapped();
  /// Starts a turn: the tap zone, the arrow's pass and a fresh ingredient.
  void StartMiniGame();
  /// Ends the passed phase: the next phase's scene, or the end screen after the last one.
  void MiniGameDone();

 protected:
  void OnStart() override;

 private:
  enum class Stage { WaitingForTap, Graded, Decided };

  bool ReadCookingState();
  /// The toast stays, the black fade and the next turn are scheduled.
  void AfterPassedTurn(const platform::AnimationController* ingredient);
  void FailPhase();
  void RestartTurnAfterTutorial();
  void SetTapZoneActive(bool active) const;
  MenuManager* Menus() const;

  Stage stage = Stage::Decided;
};

}  // namespace bistro
