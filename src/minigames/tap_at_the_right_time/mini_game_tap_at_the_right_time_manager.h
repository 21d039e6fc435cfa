#pragma once

#include "minigames/mini_game_of.h"
#include "platform/animation/animation_controller.h"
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
class MiniGameTapAtTheRightTimeManager : public MiniGameOf<MiniGameTapAtTheRightTimeManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::TapAtTheRightTime;
  /// From a tap that another turn follows to that turn.
  static constexpr float kPauseAfterTap = 3.8f;
  /// From a tap that another turn follows to the black fade.
  static constexpr float kBlackFadeAfterTap = 3;

  platform::Ref<platform::ScreenObject> prefabHolder;
  /// Turns still to play.
  int amountToDo = 0;

  /// The "TapZone" control's tap: grades the arrow's place, once per turn.
  void Tapped();
  /// Starts a turn: the tap zone, the arrow's pass and a fresh ingredient.
  void StartMiniGame();

 protected:
  void OnStart() override;

 private:
  enum class Stage { WaitingForTap, Graded, Decided };

  /// The toast stays, the black fade and the next turn are scheduled.
  void AfterPassedTurn(const platform::AnimationController* ingredient);
  void RestartTurnAfterTutorial();
  MenuManager* Menus() const;

  Stage stage = Stage::Decided;
};

}  // namespace bistro
