/*
 * Checks calendar arithmetic on local times and the device clock built on them. Differences are
 * compared in hours over month, year and leap-day borders, and the conversion to seconds is
 * reversed for dates from year 1 to 9999. The clock tests set a time, advance it and start a new
 * engine.
 */
#include "platform/device/local_date_time.h"

#include <gtest/gtest.h>

#include "platform/device/device_clock.h"
#include "platform/engine/engine.h"
#include "platform/prefs/memory_preference_store.h"

namespace platform {
namespace {

TEST(HoursBetweenTest, CountsCalendarHours) {
  // Seconds count as fractions, 18 / 3600 = 0.005, and a later time that lies before the earlier
  // one gives a negative result instead of zero.
  const struct {
    LocalDateTime earlier;
    LocalDateTime later;
    double hours;
  } cases[] = {
      {{2026, 12, 31, 22, 0, 0}, {2027, 1, 1, 4, 0, 0}, 6.0},      // across a year
      {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 48.0},     // leap day
      {{2026, 1, 31, 23, 30, 0}, {2026, 2, 1, 0, 15, 0}, 0.75},    // across a month
      {{2026, 5, 10, 10, 0, 0}, {2026, 5, 10, 10, 0, 18}, 0.005},  // seconds
      {{2026, 5, 11, 10, 0, 0}, {2026, 5, 10, 9, 0, 0}, -25.0},    // clock set back
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(HoursBetween(c.earlier, c.later), c.hours);
  }
}

TEST(HoursBetweenTest, SecondsSinceEpochRoundTripsAcrossCenturies) {
  for (const LocalDateTime value :
       {LocalDateTime{1, 1, 1, 0, 0, 0}, LocalDateTime{1969, 12, 31, 23, 59, 59},
        LocalDateTime{2000, 2, 29, 12, 0, 0}, LocalDateTime{9999, 12, 31, 23, 59, 59}}) {
    // The 1969 value lies one second before the zero point checked below, so negative counts must
    // convert back as well.
    EXPECT_EQ(FromSecondsSinceEpoch(SecondsSinceEpoch(value)), value);
  }
  EXPECT_EQ(SecondsSinceEpoch({1970, 1, 1, 0, 0, 0}), 0);
}

TEST(DeviceClockTest, StaysAtTheSetTimePlusAdvances) {
  DeviceClock clock;
  const LocalDateTime start{2026, 12, 31, 23, 0, 0};
  clock.Set(start);
  EXPECT_EQ(clock.Now(), start);

  clock.AdvanceHours(30.5);
  // One hour reaches midnight, 24 more the end of 1 January, and the remaining 5.5 give 05:30.
  EXPECT_EQ(clock.Now(), (LocalDateTime{2027, 1, 2, 5, 30, 0}));

  // Advances below a second add up instead of being lost.
  for (int i = 0; i < 4; ++i) clock.AdvanceHours(0.25 / 3600.0);
  EXPECT_DOUBLE_EQ(HoursBetween(start, clock.Now()), 30.5 + 1.0 / 3600.0);
}

TEST(DeviceClockTest, ANewRunReadsTheSystemClockAgain) {
  {
    Engine first(std::make_unique<MemoryPreferenceStore>());
    // The first engine is destroyed at the end of this scope, and the time set on it must not
    // carry over.
    first.deviceClock().Set({2001, 1, 1, 0, 0, 0});
  }
  Engine second(std::make_unique<MemoryPreferenceStore>());
  EXPECT_GT(second.deviceClock().Now().year, 2001);
}

}  // namespace
}  // namespace platform
