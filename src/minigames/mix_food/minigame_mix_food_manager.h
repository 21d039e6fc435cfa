#pragma once

#include "cooking/grade_reason.h"
#include "minigames/mini_game_of.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Runs the mix-food scene: the goal circle's knob turns and the player taps "TapZone" three
/// times; each tap is graded by the knob's distance from the goal zone and recorded, and the
/// phase's bowl mixes a step further. The first two taps reverse the knob and move the zone;
/// the third stops the knob and ends the phase. A Failed tap ends the dish. The phase is
/// decided once: after the third tap or a Failed one, taps change nothing. While the first
/// visit's tutorial is waiting to open or open, taps are ignored.
class MinigameMixFoodManager : public MiniGameOf<MinigameMixFoodManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::MixFood;

  /// The copy of the phase's bowl: its controller takes "next" on every tap, and its first
  /// child's controller plays the mixing motion until the phase ends.
  platform::Ref<platform::ScreenObject> prefab;
  int timesToClick = 3;
  /// Taps graded so far.
  int clickCount = 0;

  /// The press on "TapZone": grades the knob as it stands when the finger comes down.
  void Clicked();
  /// Closes the passed phase after the last tap: the next phase's scene, or the end screen.
  void MiniGameDone();

 protected:
  void OnStart() override;

 private:
  enum class Stage { NotReady, Mixing, Decided };

  void BuildBowl();
  bool Accepting() const;
  /// Measures the knob as the tap finds it: reverses it before the last tap, stops it at the
  /// last; the grade and its reason come from that measurement.
  ExplainedGrade MeasureTap(bool lastTap);
  void MiniGameFailed(const ExplainedGrade& graded);
  void StopMixingMotion();
  void FireBowlTrigger();

  Stage stage = Stage::NotReady;
};

}  // namespace bistro
