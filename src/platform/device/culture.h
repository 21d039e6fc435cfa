#pragma once

#include <string_view>

namespace platform {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };
enum class HourClock { TwelveHour, TwentyFourHour };
enum class DigitPadding { None, TwoDigits };

/// How a culture writes its general date and time: the short date followed by the long time,
/// e.g. "12/22/2026 9:05:03 PM" (en-US) or "22.12.2026 21:05:03" (de-DE). Our own small table;
/// cultures are static and live for the whole program.
struct Culture {
  std::string_view name;
  DateOrder dateOrder = DateOrder::MonthDayYear;
  char dateSeparator = '/';
  DigitPadding dayAndMonthPadding = DigitPadding::TwoDigits;
  HourClock hourClock = HourClock::TwentyFourHour;
  DigitPadding hourPadding = DigitPadding::TwoDigits;

  /// "MM/dd/yyyy HH:mm:ss", for a locale we do not know or "C"/"POSIX".
  static const Culture& Invariant();
  /// The culture of the process locale: LC_ALL, then LC_TIME, then LANG.
  static const Culture& Device();
  /// The culture of a locale name such as "de_DE.UTF-8", "de-DE" or "de"; a known language with
  /// an unknown region gets that language's main culture, anything else the invariant one.
  static const Culture& ForLocale(std::string_view locale);
};

}  // namespace platform
