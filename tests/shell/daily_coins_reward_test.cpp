/*
 * Checks a daily calendar's list of coins from two sides. A scene started with no days must log an
 * error while its popup and the preferences stay untouched. The content validator must refuse the
 * same empty list, and a day outside 0 to 1000000000 coins, from the scene file alone. The first
 * half builds its objects in code; the second writes a scene file and searches the errors found.
 */
#include "shell/daily_coins_reward.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content_fixture.h"
#include "engine_fixture.h"
#include "platform/content/content_validator.h"
#include "platform/log/debug_log.h"

namespace {

class EmptyCalendarTest : public testing_support::EngineTest {};

TEST_F(EmptyCalendarTest, ShowsNoPopUpStoresNothingAndLogsAnError) {
  platform::ScopedLogCapture log;
  platform::ScreenObject* popUp = nullptr;
  LoadScene("Home", [&](platform::Scene& scene) {
    platform::ScreenObject& canvas = scene.CreateRoot("Canvas");
    canvas.Add<bistro::DailyCoinsReward>();
    // Starts inactive, so an active flag after the load could only come from the component.
    popUp = &canvas.CreateChild("PopUps").CreateChild("PopUpDailyReward");
    popUp->SetActiveFlag(false);
  });
  EXPECT_FALSE(popUp->activeFlag());
  EXPECT_TRUE(log.Contains("no days in rewardsForEachDay", platform::LogLevel::Error));
  EXPECT_FALSE(engine.preferences().HasKey("DRCurrentDay"));
  EXPECT_FALSE(engine.preferences().HasKey("DailyRewardClaimed"));
}

class CalendarValidationTest : public testing_support::ContentFolderFixture,
                               public ::testing::Test {
 protected:
  // Whether validate refuses the calendar of these days with a line holding `message`.
  bool Refused(const std::string& days, const std::string& message) {
    // The days go in as raw JSON text, so they must carry their own brackets.
    Write("scenes/Home.json", R"({ "objects": [{ "name": "Canvas", "components": [
      { "type": "DailyCoinsReward", "rewardsForEachDay": )" +
                                  days + " }] }] }");
    const auto errors = platform::ContentValidator::Validate(root());
    // File and text must match in the same error, so a false result does not mean the folder has
    // no errors.
    return std::any_of(errors.all().begin(), errors.all().end(), [&](const auto& error) {
      return error.file == "scenes/Home.json" && error.message.find(message) != std::string::npos;
    });
  }
};

TEST_F(CalendarValidationTest, ValidateRefusesACalendarOfNoDays) {
  EXPECT_TRUE(Refused("[]", "rewardsForEachDay needs at least one"));
  EXPECT_FALSE(Refused("[20, 30]", "rewardsForEachDay"));
}

// A day's gift may be doubled, as a dish's reward may: it pays 0 to 1000000000 coins.
TEST_F(CalendarValidationTest, ValidateRefusesADayOfCoinsTheWalletCannotDouble) {
  // Days count from 1: the second entry is day 2. Twice 1000000000 still fits a 32-bit int, whose
  // largest value is 2147483647.
  EXPECT_TRUE(Refused("[20, 2147483647]",
                      "DailyCoinsReward on \"Canvas\": day 2 of "
                      "rewardsForEachDay: expected 0 to 1000000000 coins, "
                      "found 2147483647"));
  EXPECT_TRUE(Refused("[-5]",
                      "day 1 of rewardsForEachDay: expected 0 to 1000000000 coins, "
                      "found -5"));
  EXPECT_FALSE(Refused("[0, 1000000000]", "rewardsForEachDay"));
}

}  // namespace
