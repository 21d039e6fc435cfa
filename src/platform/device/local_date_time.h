#pragma once

#include <cstdint>

namespace platform {

/// A wall-clock date and time to the second, in the device's local time, without a time zone.
struct LocalDateTime {
  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..days of the month
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59

  bool operator==(const LocalDateTime&) const = default;
};

/// Days of the month in the proleptic Gregorian calendar; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

/// True when every field is in range: year 1..9999, a real day of that month, 24-hour time.
bool IsValidDateTime(const LocalDateTime& value);

/// Seconds since 1970-01-01 00:00:00 counted on the calendar alone (every day has 86400 s).
std::int64_t SecondsSinceEpoch(const LocalDateTime& value);
LocalDateTime FromSecondsSinceEpoch(std::int64_t seconds);

/// The calendar difference later − earlier in hours; negative when later is before earlier.
double HoursBetween(const LocalDateTime& earlier, const LocalDateTime& later);

}  // namespace platform
