/*
 * Checks which day a daily calendar offers after an absence, and that the time of a gift, written
 * as text, can be read back. The day choice runs a table of absences through one parameterised
 * test, while the time tests swap the locale within their own scope because the text follows the
 * device's culture.
 */
#include "data/daily_calendar.h"

#include <gtest/gtest.h>

#include "platform/device/culture.h"
#include "platform/device/date_time_text.h"
#include "scoped_locale.h"

namespace {

namespace calendar = bistro::daily_calendar;
using platform::LocalDateTime;

struct Start {
  const char* name;
  // No value stands for a first start, which is offered day 0 unless the calendar has no days.
  std::optional<double> hours;
  int lastDay;
  int days;
  std::optional<int> offered;
};

class DayToOfferTest : public ::testing::TestWithParam<Start> {};

TEST_P(DayToOfferTest, OffersTheDayOfTheAbsence) {
  const Start& start = GetParam();
  EXPECT_EQ(calendar::DayToOffer(start.hours, start.lastDay, start.days), start.offered);
}

// Both limits are exclusive: 24 hours offers nothing yet, 24.001 hours after day 0 offers day 1,
// and 48 hours after day 3 is back at day 0. A stored day outside the calendar also leads to day
// 0.
INSTANTIATE_TEST_SUITE_P(
    Absences, DayToOfferTest,
    ::testing::Values(
        Start{"first_start", std::nullopt, 0, 7, 0},
        Start{"after_23_hours", 23, 0, 7, std::nullopt},
        Start{"after_exactly_24_hours", 24, 0, 7, std::nullopt},
        Start{"just_past_24_hours", 24.001, 0, 7, 1}, Start{"30_hours_after_day_2", 30, 2, 7, 3},
        Start{"30_hours_after_the_last_day", 30, 6, 7, 0},
        Start{"just_under_48_hours", 47.99, 3, 7, 4}, Start{"after_exactly_48_hours", 48, 3, 7, 0},
        Start{"after_a_week", 170, 3, 7, 0}, Start{"clock_set_back", -5, 3, 7, std::nullopt},
        Start{"negative_stored_day", 30, -4, 7, 0},
        Start{"stored_day_past_a_shortened_calendar", 30, 5, 3, 0},
        Start{"calendar_of_no_days", std::nullopt, 0, 0, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// The day and the hour are both above 12, so a swapped day and month or a lost half of the day
// cannot go unnoticed.
constexpr LocalDateTime kEvening{2026, 12, 22, 21, 5, 3};

TEST(GiftTimeTest, IsStoredInTheDevicesCultureAndReadBack) {
  testing_support::ScopedLocale german("de_DE.UTF-8");
  EXPECT_EQ(calendar::GiftTimeText(kEvening), "22.12.2026 21:05:03");
  EXPECT_EQ(calendar::ReadGiftTime("22.12.2026 21:05:03"), kEvening);
}

// Text stored under the invariant culture (a device without a known locale) still reads after
// the device moves to a culture of its own; text of another culture does not.
TEST(GiftTimeTest, ReadsWithTheInvariantCultureWhenTheDevicesOwnCannot) {
  const std::string invariant = platform::FormatGeneral(kEvening, platform::Culture::Invariant());
  const std::string american =
      platform::FormatGeneral(kEvening, platform::Culture::ForLocale("en_US"));
  testing_support::ScopedLocale german("de_DE.UTF-8");
  EXPECT_EQ(calendar::ReadGiftTime(invariant), kEvening);
  EXPECT_EQ(calendar::ReadGiftTime(american), std::nullopt);
  EXPECT_EQ(calendar::ReadGiftTime("yesterday"), std::nullopt);
}

}  // namespace
