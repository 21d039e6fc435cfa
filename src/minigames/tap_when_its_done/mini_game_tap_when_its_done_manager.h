#pragma once

#include <string_view>

#include "cooking/quality.h"
#include "minigames/mini_game_of.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Runs the "tap when it's done" scene: the phase's appliance cooks with its sound while the
/// one-way arrow crosses the goal bar, and one tap on "TapZone" grades how close to the goal
/// zone the arrow was. Letting the arrow reach the end fails the dish. The phase is decided
/// once: after the tap or the time-out, further taps and time-outs change nothing.
///
/// On the first visit the tutorial opens over the running arrow; while it is scheduled or
/// open, taps and the time-out are ignored, and its closing starts the arrow's pass again.
class MiniGameTapWhenItsDoneManager : public MiniGameOf<MiniGameTapWhenItsDoneManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::TapWhenItsDone;
  /// From the scene's start until the cooking and the arrow start.
  static constexpr float kPreparingSeconds = 0.8f;

  /// Failed after a time-out.
  Quality quality = Quality::Failed;
  /// The copy of the phase's appliance template, and of its ingredient's template if any.
  platform::Ref<platform::ScreenObject> versionPrefab;
  platform::Ref<platform::ScreenObject> prefab;
  /// The phase has been decided, by the tap or by the time-out.
  bool done = false;

  /// The player's tap on "TapZone".
  void Done();
  /// The arrow passed the end of the bar.
  void TimerExpired();

 protected:
  void OnStart() override;

 private:
  /// The arrow has started: before it, a tap would grade a bar state left from another scene.
  /// Taps and the time-out are also ignored while the tutorial is scheduled or open.
  bool arrowStarted_ = false;

  platform::Routine SetUp();
  void BuildContent();
  void StartCooking();
  /// The tutorial closed: the arrow crosses the bar again from the start.
  void RestartPass();
  bool Accepting() const;
  void FireApplianceTrigger(std::string_view trigger);
};

}  // namespace bistro
