#pragma once

#include <optional>

#include "platform/device/local_date_time.h"

namespace platform {

/// The device's local date and time. It reads the system clock until a scripted run or a test
/// sets it; from then on it stands still at the set value plus every advance. The run owns one
/// (GameRun::deviceClock()), so every run starts on system time. Main thread only.
class DeviceClock {
 public:
  LocalDateTime Now() const;
  /// Stops the clock at the value; an invalid value is refused and leaves the clock as it was.
  void Set(const LocalDateTime& value);
  /// Moves a set clock by the hours (negative goes back); a clock on system time first stops at
  /// the current system time.
  void AdvanceHours(double hours);
  void UseSystemTime();

 private:
  static LocalDateTime SystemNow();
  // Calendar seconds of the set time, kept fractional so small advances add up.
  std::optional<double> setSeconds_;
};

}  // namespace platform
