#pragma once

#include "platform/content/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// A knob that turns around a circle with a goal zone. The run state is static, so a manager
/// drives it without a reference; the component turns its knob and measures how far the knob
/// is from the zone. It starts itself: one turn every 2 s, the angle decreasing; with assist
/// on the turn is slower and the zone shows `wideZone`, its bands as much wider as assist
/// widens the zones (assist.h).
class GoalCircle : public platform::ComponentOf<GoalCircle> {
 public:
  /// The goal zone and the knob, both turned about the screen's z axis.
  platform::Ref<platform::ScreenObject> zone;
  platform::Ref<platform::ScreenObject> knob;
  /// The zone's picture with the wider bands of assisted play.
  platform::SpriteRef wideZone;
  /// The z angles of knob and zone the latest frame measured, in 0..360.
  float knobdegrees = 0;
  float zonedefrees = 0;

  static inline platform::RunStatic<bool> started{false};
  /// Seconds of one full turn.
  static inline platform::RunStatic<float> limitTime{0};
  /// 0: the knob's angle decreases; any other value: it increases.
  static inline platform::RunStatic<int> direction{0};
  /// The knob's Euler angles, refreshed every frame.
  static inline platform::RunStatic<platform::Vec3> pos{};
  /// A new zone angle (`rot`) waits to be applied on the next frame.
  static inline platform::RunStatic<bool> changeZone{false};
  static inline platform::RunStatic<platform::Vec3> rot{};
  /// The shorter angular distance between knob and zone, 0..180 degrees.
  static inline platform::RunStatic<float> difference{0};
  /// In the same measurement: the knob had turned past the zone (rather than not reached it
  /// yet) in its sense of turning.
  static inline platform::RunStatic<bool> knobPastZone{false};

  static void StartMoving(float time, int directio);
  /// Puts the zone at a random angle on the next frame.
  static void SetZoneAtRandomPos();
  /// Stops the knob and returns the distance the latest frame measured.
  static float StopMoving();
  /// Reverses the sense of turning (0 becomes −1, anything else 0) and returns the distance.
  static float ChangeDirection();

  /// An angle brought into 0..360.
  static float Wrapped(float degrees);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Measure();
  void ShowWideZone() const;
};

}  // namespace bistro
