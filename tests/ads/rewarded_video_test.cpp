/*
 * Checks which network plays a rewarded video, when it pays and what the manager does afterwards.
 * SetUp starts the manager; a test then stocks the doubles and runs the availability check through
 * StockVideos, and asks for a video through OfferVideo, which replaces the reward listener. The
 * end is raised by hand, through End on the secondary double or through the events of the primary
 * one. The results are read from the payment count, the shared call list, the log and the static
 * readiness switch.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ads_test_support.h"

namespace ads_test {
namespace {

using platform::SecondaryVideoResult;

class RewardedVideoTest : public AdsManagerTest {
 protected:
  void SetUp() override { StartManager(); }

  // Searches the list as it stands, so it tells whether a call was made since the last clear, not
  // when.
  bool Played(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

TEST_F(RewardedVideoTest, WithBothNetworksReadyTheSecondaryPlaysAndThePrimaryKeepsItsVideo) {
  StockVideos(true, true);
  ASSERT_TRUE(OfferVideo());
  EXPECT_TRUE(Played("play rewardedVideo"));
  EXPECT_FALSE(Played("present video"));
  // The double drops its stock when it is presented, so a video still held confirms that the
  // primary one was not used.
  EXPECT_TRUE(primary->video->hasAd);
}

TEST_F(RewardedVideoTest, AFinishedSecondaryVideoPaysOnceThenConnectsTheNetworkAgain) {
  StockVideos(false, true);
  OfferVideo([this] {
    ++paid;
    // Puts the payment into the shared call list, so its place before the new connection can be
    // compared.
    calls.push_back("paid");
  });
  calls.clear();
  secondary->End(SecondaryVideoResult::Finished);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(calls, (Calls{"paid", "connect secondary game-1"}));
  EXPECT_TRUE(Logged("Video completed - Offer a reward to the player"));
  EXPECT_TRUE(Logged("REWARDED "));
}

// The network may report the close before or after the reward; either way it pays once.
struct PrimaryNewsOrder {
  const char* name;
  bool earnedFirst;
};

class PrimaryVideoTest : public RewardedVideoTest,
                         public testing::WithParamInterface<PrimaryNewsOrder> {};

TEST_P(PrimaryVideoTest, AnEarnedVideoPaysOnceReloadsAtItsCloseAndIsCheckedAgainASecondLater) {
  int unrewarded = 0;
  AdsManager::videoUnrewarded->AddCallback([&] { ++unrewarded; });
  StockVideos(true, false);
  ASSERT_TRUE(OfferVideo());
  calls.clear();
  auto& news = primary->video->events;
  if (GetParam().earnedFirst) news.earned.Invoke(platform::AdReward{"coins", 5});
  news.closed.Invoke();
  if (!GetParam().earnedFirst) news.earned.Invoke(platform::AdReward{"coins", 5});
  EXPECT_EQ(paid, 1);
  // There is one fetch in either order, because the close reloads the slot and the reward does
  // not.
  EXPECT_EQ(calls, (Calls{"fetch video video-1"}));
  EXPECT_TRUE(Logged("HandleRewardBasedVideoRewarded event received for 5 coins"));

  EXPECT_TRUE(AdsManager::videoReady);  // until the check after the reward
  // The check comes a second after the reward: at 0.9 seconds the offer still stands, at 0.9 + 0.2
  // = 1.1 it has been withdrawn.
  RunFor(0.9);
  EXPECT_TRUE(AdsManager::videoReady);
  RunFor(0.2);
  EXPECT_FALSE(AdsManager::videoReady);  // the reloaded slot has nothing yet
  EXPECT_TRUE(Logged("Video reward is not available!"));
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(unrewarded, 0);  // a paid video is never told as unpaid, whichever news came first
}

INSTANTIATE_TEST_SUITE_P(Orders, PrimaryVideoTest,
                         testing::Values(PrimaryNewsOrder{"EarnedThenClosed", true},
                                         PrimaryNewsOrder{"ClosedThenEarned", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Videos that end without their reward: nothing is paid and the caller hears nothing.
struct UnpaidEnd {
  const char* name;
  bool onSecondary;
  // Read only when `onSecondary` is true; the primary case fills it without effect.
  SecondaryVideoResult secondaryResult;
  const char* line;
  LogLevel level;
  bool readyAfter;
};

class UnpaidVideoTest : public RewardedVideoTest, public testing::WithParamInterface<UnpaidEnd> {};

TEST_P(UnpaidVideoTest, PaysNothingAndLogsWhatHappened) {
  const UnpaidEnd& end = GetParam();
  // Stocks just the network under test, so the video cannot come from the other one.
  StockVideos(!end.onSecondary, end.onSecondary);
  ASSERT_TRUE(OfferVideo());
  if (end.onSecondary) {
    secondary->End(end.secondaryResult);
  } else {
    primary->video->events.closed.Invoke();
  }
  // Longer than the one-second wait that follows a reward, so a late payment would be seen.
  RunFor(1.5);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(Logged(end.line, end.level));
  EXPECT_FALSE(Logged("REWARDED "));
  EXPECT_EQ(AdsManager::videoReady.get(), end.readyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, UnpaidVideoTest,
    testing::Values(UnpaidEnd{"SecondarySkipped", true, SecondaryVideoResult::Skipped,
                              "Video was skipped - Do NOT reward the player", LogLevel::Warning,
                              true},
                    UnpaidEnd{"SecondaryFailed", true, SecondaryVideoResult::Failed,
                              "Video failed to show", LogLevel::Error, false},
                    UnpaidEnd{"PrimaryClosedEarly", false, SecondaryVideoResult::Failed,
                              "HandleRewardBasedVideoClosed event received", LogLevel::Info, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RewardedVideoTest, WithNeitherNetworkReadyNothingShowsAndTheNextOfferIsRefused) {
  StockVideos(true, false);
  primary->video->hasAd = false;  // gone since the last check
  // The offer still stands from the last check, so asking is accepted; the request itself finds no
  // stock and closes the offer.
  ASSERT_TRUE(OfferVideo());
  EXPECT_FALSE(Played("present video"));
  EXPECT_FALSE(Played("play rewardedVideo"));
  EXPECT_FALSE(AdsManager::videoReady);
  EXPECT_FALSE(OfferVideo());
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoTest, EachCallerClearsTheLastOnesActionSoOnlyItsOwnRewardIsPaid) {
  int coinsDialog = 0;
  int doubledDish = 0;
  StockVideos(false, true);
  OfferVideo([&] { ++coinsDialog; });
  secondary->End(SecondaryVideoResult::Finished);
  // The double keeps its stock after a finished video, so a second offer goes through. If the
  // first listener were still attached, coinsDialog would end at 2.
  OfferVideo([&] { ++doubledDish; });
  secondary->End(SecondaryVideoResult::Finished);
  EXPECT_EQ(coinsDialog, 1);
  EXPECT_EQ(doubledDish, 1);
}

}  // namespace
}  // namespace ads_test
