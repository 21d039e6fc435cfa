#pragma once

#include <string_view>

#include "minigames/mini_game_of.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/ui/image.h"

namespace bistro {

/// Runs the "touch and hold" scene: while the player holds "TapZone" the ingredient pours (or
/// grates, or squeezes) onto the phase's appliance with the phase's sound, and the arrow crosses
/// the goal bar once; letting go grades how close to the goal the arrow was. The phase is
/// decided once, by the first release: later presses and releases change nothing.
///
/// On the first visit the tutorial's popup opens at once, with a copy of the appliance; while
/// it is waiting to open or open, a press starts no hold, so nothing is graded behind it. An
/// app pause during a hold ends the hold as a release.
class MiniGameTouchAndHoldManager : public MiniGameOf<MiniGameTouchAndHoldManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::TouchAndHold;

  /// The image of "TapZone"; it stops catching touches once the hold begins.
  platform::Ref<platform::Image> tapZone;
  /// The copies of the phase's appliance template and of its ingredient's template.
  platform::Ref<platform::ScreenObject> versionPrefab;
  platform::Ref<platform::ScreenObject> prefab;

  /// The press on "TapZone": the hold begins.
  void Touch();
  /// The end of that press: the hold is graded.
  void TouchEnded();

  /// Between the press that started the hold and its release.
  bool holding() const { return holding_; }

 protected:
  void OnStart() override;
  /// A pause of the app ends a hold as a release would.
  void OnAppPause(bool paused) override;

 private:
  bool holding_ = false;
  /// The release has been graded: the phase is decided.
  bool decided_ = false;

  void BuildContent();
  void FireIngredientTrigger(std::string_view trigger);
  void StartApplianceAnimation();
};

}  // namespace bistro
