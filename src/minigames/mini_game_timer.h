#pragma once

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/ui/image.h"

namespace bistro {

/// The countdown bar of a phase. Its run state is static, so a manager drives it without a
/// reference; the component fills and colours its bar from that state. The colour bands are
/// the grades that finishing now would earn by time (each band one fifth of the limit).
class MiniGameTimer : public platform::ComponentOf<MiniGameTimer> {
 public:
  /// The bar that fills as time passes.
  platform::Ref<platform::Image> progress;
  platform::Color colorPerfect{0, 1, 0, 1};
  platform::Color colorGreat{0, 0, 1, 1};
  platform::Color colorOk{0, 1, 1, 1};
  platform::Color colorBad{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  platform::Color colorFailed{1, 0, 0, 1};

  /// Raised once when a run of the timer reaches its limit; its listeners stay across scenes.
  static inline platform::RunStatic<platform::GameEvent> timeOut{};
  /// Seconds counted since StartTimer; below 0 once time was handed back.
  static inline platform::RunStatic<float> passedTime{0};
  static inline platform::RunStatic<float> limitTime{0};
  /// The timer counts only while this is set.
  static inline platform::RunStatic<bool> started{false};
  /// Counts every start, stop, pause and resume, so whoever stopped the timer can tell whether
  /// anyone touched it since.
  static inline platform::RunStatic<int> touches{0};

  static void StartTimer(float duration);
  /// Stops the timer and returns the seconds left: 0 or less after a time-out, more than the
  /// limit after time was handed back.
  static float StopTimer();
  static void Pause();
  /// Gives the player `time` seconds back and counts again.
  static void UnPauseAndAddTime(float time);

  /// The colour of the band a fill amount falls in.
  platform::Color BandColor(float fill) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace bistro
