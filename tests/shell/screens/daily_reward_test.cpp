#include <string>
#include <utility>
#include <vector>

#include "ads/ads_manager.h"
#include "data/daily_calendar.h"
#include "data/game_balance.h"
#include "platform/ads/ad_simulation.h"
#include "platform/device/culture.h"
#include "platform/device/date_time_text.h"
#include "platform/ui/button.h"
#include "scoped_locale.h"
#include "screen_test_support.h"
#include "shell/daily_coins_reward.h"

namespace {

using namespace screen_test;
using Outcome = platform::AdSimulation::Outcome;

const std::string kPopUp = "PopUps/PopUpDailyReward";
const std::string kTake = kPopUp + "/Holder/TakeReward";
const std::string kDouble = kPopUp + "/Holder/DoubleReward";
const std::string kDays = kPopUp + "/Holder/Rewards/Day";
constexpr int kFirstDayCoins = 20;
constexpr float kOpening = 0.6f;  // until the popup's buttons show

// The home screen at the first start ever: the daily gift of day 0 is due.
class DailyRewardTest : public HomeScreenTest {
 protected:
  // The callback goes to the base class because it has to fill the preferences before the home
  // screen reads them; StoredDayTest uses it that way.
  explicit DailyRewardTest(const Progress& progress = {})
      : HomeScreenTest(DailyGift::Due, progress) {}

  bistro::DailyCoinsReward& calendar() { return *At("").Find<bistro::DailyCoinsReward>(); }
  // Reads only the interactable flag, so it says nothing about whether the popup is showing.
  bool Answers(const std::string& button) {
    return At(button).Find<platform::Button>()->interactable;
  }
  int Coins() const { return bistro::GameBalance::CurrentAmount(); }
};

TEST_F(DailyRewardTest, TakingPaysTheDaysCoinsOnceAndBothButtonsStopAnswering) {
  RunFor(kOpening);
  Tap(kTake);
  EXPECT_EQ(Coins(), kFirstDayCoins);
  EXPECT_FALSE(Answers(kTake));
  EXPECT_FALSE(Answers(kDouble));
  // Calling the events directly gets past the disabled buttons, so the handlers themselves must
  // refuse a second payment. If both paid again the balance would be 20 + 20 + 40 = 80.
  At(kTake).Find<platform::Button>()->onClick.Invoke();
  At(kDouble).Find<platform::Button>()->onClick.Invoke();
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  EXPECT_EQ(Coins(), kFirstDayCoins);
  EXPECT_FALSE(Active(kPopUp));
}

// The coins taken leave the button at once and land one after another while the coin counter
// rolls to the new balance: a coin hides in each frame the counter shows its next value, and
// only then, the last with the day's coins.
TEST_F(DailyRewardTest, TakenCoinsLandOneByOneAsTheCoinCounterRolls) {
  const std::string flight = "PopUps/CoinFlight/Coin";
  const auto flying = [&] {
    int coins = 0;
    for (const char* coin : {"1", "2", "3", "4", "5"}) coins += Active(flight + coin) ? 1 : 0;
    return coins;
  };
  RunFor(kOpening);
  EXPECT_EQ(flying(), 0);
  Tap(kTake);
  EXPECT_EQ(flying(), 5);
  std::string shown = TextAt("TopBar/Coins/Amount");
  int left = flying();
  std::vector<std::pair<std::string, int>> steps;  // each value shown, and the coins still flying
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    if (TextAt("TopBar/Coins/Amount") == shown) {
      EXPECT_EQ(flying(), left) << frame;
      continue;
    }
    shown = TextAt("TopBar/Coins/Amount");
    left = flying();
    steps.emplace_back(shown, left);
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"4", 4}, {"8", 3}, {"12", 2}, {"16", 1}, {"20", 0}};
  EXPECT_EQ(steps, expected);
}

// Videos are stocked after the ads manager last asked, so its flag still says none: the double
// button asks the networks itself, and the first press plays the video.
TEST_F(DailyRewardTest, TheDoubleButtonAsksTheNetworksAndPaysTwiceTheCoinsOnce) {
  StockVideos();
  ASSERT_FALSE(bistro::AdsManager::videoReady);
  RunFor(kOpening);
  Tap(kDouble);
  EXPECT_EQ(Coins(), 2 * kFirstDayCoins);
  EXPECT_FALSE(Active(kPopUp));
  EXPECT_FALSE(Active(kMessage));
  // Two more seconds give a late or repeated reward time to arrive; the balance must stay at 2 *
  // 20 = 40.
  RunFor(2.0);
  EXPECT_EQ(Coins(), 2 * kFirstDayCoins);
}

// No videos are stocked here, so doubling opens the message and pays nothing. The message has to
// be dismissed and its hide delay has to pass before the take button is tapped.
TEST_F(DailyRewardTest, WithoutAVideoThePlayerIsToldSoAndCanStillTakeTheCoins) {
  RunFor(kOpening);
  Tap(kDouble);
  EXPECT_EQ(TextAt(contract::kPopUpMessage.title()), "Video not ready.");
  EXPECT_TRUE(Active(kMessage));
  EXPECT_EQ(Coins(), 0);
  RunFor(0.5);
  Tap(kOk);
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  Tap(kTake);
  EXPECT_EQ(Coins(), kFirstDayCoins);
}

TEST_F(DailyRewardTest, AVideoThatEarnsNothingPaysNothingAndLeavesThePopUpOpen) {
  StockVideos();
  engine.adSimulation().outcome = Outcome::Skip;
  RunFor(kOpening);
  Tap(kDouble);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Active(kPopUp));
  EXPECT_TRUE(Answers(kTake));
}

// A screen with a back button: the popup hides it, and either way of taking the coins brings
// it back.
struct Taking {
  const char* name;
  const std::string* button;
};

class BackButtonTest : public DailyRewardTest, public ::testing::WithParamInterface<Taking> {};

TEST_P(BackButtonTest, ComesBackWhenTheCoinsAreTaken) {
  StockVideos();
  // The back button is added after the screen has started, so the popup is shown once more by hand
  // to make the calendar hide it.
  ScreenObject& back = At("").CreateChild("TopUI").CreateChild("BackButton");
  calendar().ShowDailyRewardPopUp();
  EXPECT_FALSE(back.activeFlag());
  RunFor(kOpening);
  Tap(*GetParam().button);
  EXPECT_TRUE(back.activeFlag());
}

INSTANTIATE_TEST_SUITE_P(Ways, BackButtonTest,
                         ::testing::Values(Taking{"take", &kTake}, Taking{"double", &kDouble}),
                         [](const auto& test) { return std::string(test.param.name); });

// What was stored before this start, 30 hours ago: a day, and the time in some text.
struct Stored {
  const char* name;
  int day;
  std::string time;
  // Counted from zero, like the stored day.
  int offered;
};

const platform::Culture& kAmerican = platform::Culture::ForLocale("en_US");

// Thirty hours is 108000 seconds, more than one day and less than two, so a readable time leads on
// to the next day: stored day 2 becomes 3.
std::string ThirtyHoursBefore(const platform::Culture& culture) {
  const auto then =
      platform::FromSecondsSinceEpoch(platform::SecondsSinceEpoch(kTestDay) - 30 * 3600);
  return platform::FormatGeneral(then, culture);
}

// The device's culture, set before the game starts.
struct AmericanDevice {
  testing_support::ScopedLocale locale{"en_US.UTF-8"};
};

// AmericanDevice must stay the first base: bases are built in order, so the locale is set before
// DailyRewardTest starts the game, and it is restored only after the game is gone.
class StoredDayTest : private AmericanDevice,
                      public DailyRewardTest,
                      public ::testing::WithParamInterface<Stored> {
 protected:
  StoredDayTest()
      : DailyRewardTest([](platform::PreferenceStore& prefs) {
          // GetParam is static, so it can be used here although the parameter base is built after
          // this one.
          prefs.SetInt("DRCurrentDay", GetParam().day);
          prefs.SetString("DailyRewardClaimed", GetParam().time);
        }) {}
};

TEST_P(StoredDayTest, OffersTheRightDayWithoutFailing) {
  EXPECT_EQ(calendar().currentDay, GetParam().offered);
  // The default of -1 is no expected day, so a missing key fails the check.
  EXPECT_EQ(engine.preferences().GetInt("DRCurrentDay", -1), GetParam().offered);
  RunFor(kOpening);
  // The day objects are numbered from one: offered day 3 is marked under Day4, and a fallback to
  // day 0 under Day1.
  EXPECT_TRUE(Active(kDays + std::to_string(GetParam().offered + 1) + "/Today"));
}

// The home screen's calendar has seven days.
INSTANTIATE_TEST_SUITE_P(
    Days, StoredDayTest,
    ::testing::Values(Stored{"day_2_in_this_culture", 2, ThirtyHoursBefore(kAmerican), 3},
                      Stored{"day_2_in_the_invariant_culture", 2,
                             ThirtyHoursBefore(platform::Culture::Invariant()), 3},
                      Stored{"day_2_in_another_culture", 2,
                             ThirtyHoursBefore(platform::Culture::ForLocale("de_DE")), 0},
                      Stored{"negative_day", -4, ThirtyHoursBefore(kAmerican), 0},
                      Stored{"day_past_the_calendar", 9, ThirtyHoursBefore(kAmerican), 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DailyRewardTest, TheCalendarShowsEveryDayWithItsCoins) {
  RunFor(kOpening);
  const int coins[] = {20, 30, 40, 50, 75, 100, 200};
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(TextAt(kDays + std::to_string(day) + "/Coins"), std::to_string(coins[day - 1]));
  }
}

}  // namespace
