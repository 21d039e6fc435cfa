#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/local_date_time.h"

namespace bistro::daily_calendar {

/// A start more than this many hours after the last gift, and less than kStartOverHours, offers
/// the next day of the calendar; one at kStartOverHours or later starts it again.
inline constexpr double kNextDayHours = 24;
inline constexpr double kStartOverHours = 48;

/// The day a start of the scene offers, or nullopt when no gift is due. `hoursSinceLastGift`
/// is absent when no gift time is known; `lastDay` is the day offered then. A `lastDay`
/// outside the calendar (a calendar shortened since) counts as no day, so the next one is day
/// 0. A calendar of no days offers nothing.
std::optional<int> DayToOffer(std::optional<double> hoursSinceLastGift, int lastDay, int days);

/// A gift time as it is stored: the general date and time pattern of the device's culture.
std::string GiftTimeText(const platform::LocalDateTime& time);

/// Reads a stored gift time with the device's culture, then with the invariant one (text
/// written under another culture may still read that way); nullopt when neither reads it.
std::optional<platform::LocalDateTime> ReadGiftTime(std::string_view text);

}  // namespace bistro::daily_calendar
