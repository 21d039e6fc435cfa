/*
 * Converts calendar fields to a count of seconds and back, in integer arithmetic. A day number
 * links the two directions, with the time of day added to it or split off. The conversions do not
 * check their input; IsValidDateTime does that separately.
 */
#include "platform/device/local_date_time.h"

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Rounds down for a positive divisor, where plain division rounds toward zero: -1 by 86400 gives
// -1, not 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Days since 1970-01-01, counting years from March so the leap day ends each 400-year era.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // January and February count as months 10 and 11 of the year that began the March before.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const int shiftedMonth = month > 2 ? month - 3 : month + 9;
  // The first term is the number of days before the shifted month: 0 for March, 31 for April, 61
  // for May.
  const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the first two terms are 584388 + 135080 =
  // 719468, so the result is 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil; fills year, month and day.
void CivilFromDays(std::int64_t days, LocalDateTime& out) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing, so the last day of a leap year stays in its year: day
  // 1460 gives 1459 / 365 = 3, not 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

}  // namespace

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index, and the 0 makes IsValidDateTime reject a bad month, as no day from 1
  // up fits.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDateTime(const LocalDateTime& value) {
  return value.year >= 1 && value.year <= 9999 && value.day >= 1 &&
         value.day <= DaysInMonth(value.year, value.month) && value.hour >= 0 && value.hour <= 23 &&
         value.minute >= 0 && value.minute <= 59 && value.second >= 0 && value.second <= 59;
}

std::int64_t SecondsSinceEpoch(const LocalDateTime& value) {
  const std::int64_t days = DaysFromCivil(value.year, value.month, value.day);
  return days * kSecondsPerDay + value.hour * 3600 + value.minute * 60 + value.second;
}

LocalDateTime FromSecondsSinceEpoch(std::int64_t seconds) {
  LocalDateTime result;
  CivilFromDays(FloorDiv(seconds, kSecondsPerDay), result);
  const std::int64_t secondOfDay = seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
  result.hour = static_cast<int>(secondOfDay / 3600);
  result.minute = static_cast<int>(secondOfDay / 60 % 60);
  result.second = static_cast<int>(secondOfDay % 60);
  return result;
}

double HoursBetween(const LocalDateTime& earlier, const LocalDateTime& later) {
  return static_cast<double>(SecondsSinceEpoch(later) - SecondsSinceEpoch(earlier)) / 3600.0;
}

}  // namespace platform
