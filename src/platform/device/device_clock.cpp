/*
 * Serves either the system's local time or a stopped time kept as calendar seconds. Setting,
 * advancing and reading share that one optional, and the stopped time turns back into date fields
 * only on reading.
 */
#include "platform/device/device_clock.h"

#include <cmath>
#include <ctime>

#include "platform/core/invariant.h"

namespace platform {

LocalDateTime DeviceClock::Now() const {
  if (!setSeconds_) return SystemNow();
  // Floor rather than truncation keeps times before 1970 in order: -0.5 becomes -1, which reads
  // 23:59:59, not midnight.
  return FromSecondsSinceEpoch(static_cast<std::int64_t>(std::floor(*setSeconds_)));
}

void DeviceClock::Set(const LocalDateTime& value) {
  if (!CheckInvariant(IsValidDateTime(value), "DeviceClock::Set needs a valid date and time")) {
    return;
  }
  setSeconds_ = static_cast<double>(SecondsSinceEpoch(value));
}

void DeviceClock::AdvanceHours(double hours) {
  if (!CheckInvariant(std::isfinite(hours), "DeviceClock::AdvanceHours needs a finite value")) {
    return;
  }
  if (!setSeconds_) Set(SystemNow());
  *setSeconds_ += hours * 3600.0;
}

void DeviceClock::UseSystemTime() {
  setSeconds_ = std::nullopt;
}

LocalDateTime DeviceClock::SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     second};
}

}  // namespace platform
