/*
 * Checks the wallet of coins and stars: what is spent, added and stored, where the amounts stop,
 * and how the counters on screen follow. A test fills the preferences first, then loads a scene
 * holding the wallet and one counter, changes the balance through static calls and lets frames run
 * while it watches the counter's text. Coin counters roll to a new amount, while star counters
 * keep the number they started with.
 */
#include "data/game_balance.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/ui/text.h"

namespace {

using bistro::GameBalance;

class GameBalanceTest : public testing_support::EngineTest {
 protected:
  /// Loads a scene with the wallet and one counter of type `Counter`; returns the counter's text.
  template <class Counter>
  platform::Text& LoadCounterScene(const std::string& name) {
    platform::Scene& scene = LoadScene(name, [](platform::Scene& s) {
      platform::ScreenObject& canvas = s.CreateRoot("Canvas");
      canvas.Add<GameBalance>();
      platform::ScreenObject& counter = canvas.CreateChild("Counter");
      counter.Add<platform::Text>();
      counter.Add<Counter>();
    });
    // A frame passes before the text is handed out, so that the counter has filled it in.
    Frames(1);
    // The text belongs to the scene, so the reference must not be used after a later call has
    // replaced that scene.
    return *scene.FindRoot("Canvas")->Find("Counter")->Find<platform::Text>();
  }

  /// The values the text shows from now on, each once, while a second of frames runs.
  std::vector<std::string> ShownWhileRunning(const platform::Text& text) {
    // The list opens with the text as it stands before the next frame, so a roll's expected values
    // begin with the old balance.
    std::vector<std::string> shown{text.text};
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      // Only the last entry is compared: a text that stays the same for several frames is listed
      // once, but one that returned to an earlier value would be listed again.
      if (text.text != shown.back()) shown.push_back(text.text);
    }
    return shown;
  }
};

TEST_F(GameBalanceTest, AFirstStartHasNoCoinsAndNoStars) {
  platform::Text& coins = LoadCounterScene<bistro::GameBalanceObserver>("Home");
  EXPECT_EQ(coins.text, "0");
  EXPECT_EQ(GameBalance::StarsAmount(), 0);
}

// The stored 40 coins are set before the scene loads, so the wallet starts with them. The refused
// 41 comes first, to show that a failed spend leaves all 40 for the next one.
TEST_F(GameBalanceTest, SpendingTheWholeBalanceWorksAndOneCoinMoreChangesNothing) {
  engine.preferences().SetInt("MoneyAmount", 40);
  LoadCounterScene<bistro::GameBalanceObserver>("Shop");
  EXPECT_FALSE(GameBalance::Spend(41));
  EXPECT_EQ(GameBalance::CurrentAmount(), 40);
  EXPECT_TRUE(GameBalance::Spend(40));
  EXPECT_EQ(GameBalance::CurrentAmount(), 0);
  EXPECT_EQ(engine.preferences().GetInt("MoneyAmount"), 0);
}

struct RollCase {
  const char* what;
  int balance;
  // Runs after the counter has started, so the roll begins at the old balance.
  std::function<void()> change;
  std::vector<std::string> shown;
};

class CounterRollTest : public GameBalanceTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(CounterRollTest, ACoinCounterRollsInFiveTruncatedSteps) {
  engine.preferences().SetInt("MoneyAmount", GetParam().balance);
  platform::Text& coins = LoadCounterScene<bistro::GameBalanceObserver>("Home");
  GetParam().change();
  EXPECT_EQ(ShownWhileRunning(coins), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CounterRollTest,
    ::testing::Values(
        RollCase{"add_50_to_100",
                 100,
                 [] { GameBalance::Add(50); },
                 {"100", "110", "120", "130", "140", "150"}},
        RollCase{"add_7_to_0", 0, [] { GameBalance::Add(7); }, {"0", "1", "2", "4", "5", "7"}},
        RollCase{"spend_7_of_7", 7, [] { GameBalance::Spend(7); }, {"7", "5", "4", "2", "1", "0"}},
        // Floats that large are 128 apart: the roll shows the limit at once.
        RollCase{"add_100_to_7_below_the_largest_int",
                 2147483640,
                 [] { GameBalance::Add(100); },
                 {"2147483640", "2147483647"}}),
    [](const auto& test) { return std::string(test.param.what); });

struct LimitCase {
  const char* what;
  int coins;
  int stars;
  std::function<void()> change;
  int coinsAfter;
  int starsAfter;
};

class WalletLimitTest : public GameBalanceTest, public ::testing::WithParamInterface<LimitCase> {};

// Whatever the amounts, a balance stops at the int limits, stored so, and never wraps around.
TEST_P(WalletLimitTest, ABalanceStopsAtTheIntLimits) {
  engine.preferences().SetInt("MoneyAmount", GetParam().coins);
  engine.preferences().SetInt("StarsAmount", GetParam().stars);
  LoadCounterScene<bistro::GameBalanceObserver>("Home");
  GetParam().change();
  EXPECT_EQ(GameBalance::CurrentAmount(), GetParam().coinsAfter);
  EXPECT_EQ(engine.preferences().GetInt("MoneyAmount"), GetParam().coinsAfter);
  EXPECT_EQ(GameBalance::StarsAmount(), GetParam().starsAfter);
  EXPECT_EQ(engine.preferences().GetInt("StarsAmount"), GetParam().starsAfter);
}

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();

// Each change passes a limit: 1,000,000,000 plus 2,000,000,000 is more than 2,147,483,647, so the
// balance ends there. Spending the lowest int from 5 subtracts a negative amount, which would give
// 2,147,483,653, and so it ends at the largest int as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalletLimitTest,
    ::testing::Values(LimitCase{"a_doubled_largest_reward_onto_a_large_balance", 1'000'000'000, 0,
                                [] { GameBalance::Add(2 * 1'000'000'000); }, kLargest, 0},
                      LimitCase{"taking_past_the_lowest_int", -2'147'483'000, 0,
                                [] { GameBalance::Add(-1'000'000'000); }, kLowest, 0},
                      LimitCase{"spending_the_lowest_int", 5, 0,
                                [] { EXPECT_TRUE(GameBalance::Spend(kLowest)); }, kLargest, 0},
                      LimitCase{"stars_past_the_largest_int", 0, kLargest - 1,
                                [] { GameBalance::AddStars(3); }, 0, kLargest}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(GameBalanceTest, ACounterWhoseSceneWasUnloadedIsSkipped) {
  LoadCounterScene<bistro::GameBalanceObserver>("Home");
  platform::Text& coins = LoadCounterScene<bistro::GameBalanceObserver>("Restaurant");
  // The list outlives a scene: the counter from Home still has its entry, which now tests as
  // false, and the change below has to pass over it to reach the second one.
  ASSERT_EQ(GameBalance::observers->size(), 2u);
  EXPECT_FALSE(GameBalance::observers.get()[0]);
  GameBalance::Add(5);
  EXPECT_EQ(ShownWhileRunning(coins).back(), "5");
}

// Adding stars reaches the preferences at once but not the running counter, which still shows 4
// after a second of frames. Only the counter started with the next scene reads 6.
TEST_F(GameBalanceTest, StarsAreSavedButACounterKeepsItsNumberUntilOneStartsAgain) {
  engine.preferences().SetInt("StarsAmount", 4);
  platform::Text& shown = LoadCounterScene<bistro::StarsObserver>("EndGameScreen");
  GameBalance::AddStars(2);
  EXPECT_EQ(engine.preferences().GetInt("StarsAmount"), 6);
  EXPECT_EQ(ShownWhileRunning(shown).back(), "4");
  EXPECT_EQ(LoadCounterScene<bistro::StarsObserver>("Home").text, "6");
}

}  // namespace
