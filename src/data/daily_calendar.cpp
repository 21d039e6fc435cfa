/*
 * Turns the hours since the last gift into a calendar day, and gift times into stored text and
 * back.
 */
#include "data/daily_calendar.h"

#include "platform/device/culture.h"
#include "platform/device/date_time_text.h"

namespace bistro::daily_calendar {

std::optional<int> DayToOffer(std::optional<double> hoursSinceLastGift, int lastDay, int days) {
  // Also keeps the modulo below from dividing by zero.
  if (days <= 0) return std::nullopt;
  if (!hoursSinceLastGift || *hoursSinceLastGift >= kStartOverHours) return 0;
  if (*hoursSinceLastGift <= kNextDayHours) return std::nullopt;  // a clock set back too
  const bool lastDayInCalendar = lastDay >= 0 && lastDay < days;
  // In a calendar of 7 days, lastDay 2 gives 3, while lastDay 6 wraps round to 0.
  return lastDayInCalendar ? (lastDay + 1) % days : 0;
}

std::string GiftTimeText(const platform::LocalDateTime& time) {
  return platform::FormatGeneral(time, platform::Culture::Device());
}

std::optional<platform::LocalDateTime> ReadGiftTime(std::string_view text) {
  if (auto time = platform::ParseGeneral(text, platform::Culture::Device())) return time;
  return platform::ParseGeneral(text, platform::Culture::Invariant());
}

}  // namespace bistro::daily_calendar
