#pragma once

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// An arrow that travels along a bar with a goal zone. The run state is static, so a manager
/// drives it without a reference; the component moves its arrow from that state.
class GoalProgressBar : public platform::ComponentOf<GoalProgressBar> {
 public:
  platform::Ref<platform::ScreenObject> arrow;
  /// The arrow travels between the positions of these two.
  platform::Ref<platform::ScreenObject> leftBorder;
  platform::Ref<platform::ScreenObject> rightBorder;
  /// The goal zone, anchored at the horizontal centre of a strip as wide as the bar (its
  /// grandparent).
  platform::Ref<platform::ScreenObject> zone;
  /// False: one pass left to right, then the time-out. True: back and forth without end.
  bool twoway = false;
  /// The direction of travel in two-way mode.
  bool ascend = true;
  /// The arrow's fraction of the bar, as the latest frame computed it.
  float a = 0;

  static inline platform::RunStatic<float> timePassed{0};
  /// Seconds of one pass.
  static inline platform::RunStatic<float> limitTime{0};
  static inline platform::RunStatic<bool> started{false};
  /// The arrow went right in the latest frame that moved it (and before its first move): with
  /// the fraction Stop returns, it tells whether the arrow had reached the goal yet.
  static inline platform::RunStatic<bool> travellingRight{true};
  /// Raised at the end of a one-way pass; its listeners stay across scenes.
  static inline platform::RunStatic<platform::GameEvent> timeOut{};

  static void StartArrowBarMoving(float time);
  /// Stops the arrow and returns its fraction of the bar (a little above 1 after a one-way
  /// pass ran out).
  static float Stop();
  /// How far past `goal` the arrow at `fraction` is along its travel, in fractions of the bar:
  /// negative while it has not reached the goal yet.
  static float PastGoal(float fraction, float goal);
  /// Places the goal zone at that fraction of the bar.
  void SetGoalValue(float goal);
  /// Makes the goal zone and each of its bands (its children) `factor` times as wide.
  void WidenZone(float factor);

 protected:
  void OnUpdate() override;

 private:
  void PlaceArrow();
};

}  // namespace bistro
