#pragma once

#include <optional>

#include "platform/core/run_static.h"
#include "platform/device/local_date_time.h"

namespace platform {

/// The device's local date and time. It reads the system clock until a scripted run or a test
/// sets it; from then on it stands still at the set value plus every advance. A new run
/// (RunState::ResetForNewRun) puts it back on system time. Main thread only.
class DeviceClock {
 public:
  static LocalDateTime Now();
  /// Stops the clock at the value; an invalid value is refused and leaves the clock as it was.
  static void Set(const LocalDateTime& value);
  /// Moves a set clock by the hours (negative goes back); a clock on system time first stops at
  /// the current system time.
  static void AdvanceHours(double hours);
  static void UseSystemTime();

 private:
  static LocalDateTime SystemNow();
  // Calendar seconds of the set time, kept fractional so small advances add up.
  static inline RunStatic<std::optional<double>> setSeconds_{std::nullopt};
};

}  // namespace platform
