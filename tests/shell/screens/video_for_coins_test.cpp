/*
 * Follows the offer of coins for a rewarded video from the button on the coin counter to the
 * payment. The simulated ad network decides whether a video is there and how it ends, so a test
 * must set both before it accepts the offer. Results are read from the coin balance, the stored
 * amount, the popups' texts and the coins that fly to the counter.
 */
#include "ads/ads_manager.h"
#include "data/game_balance.h"
#include "platform/ads/ad_simulation.h"
#include "screen_test_support.h"

namespace {

using namespace screen_test;
using Outcome = platform::AdSimulation::Outcome;

class VideoForCoinsTest : public HomeScreenTest {
 protected:
  /// The player's way to the offer: the video button on the coin counter, then yes.
  void AcceptTheOffer() {
    Tap(kCoinsVideoButton);
    // Lets the dialog finish opening before its yes button is tapped.
    RunFor(0.5);
    Tap(kYes);
  }
  int Coins() const { return bistro::GameBalance::CurrentAmount(); }
};

TEST_F(VideoForCoinsTest, TheOfferAsksWhetherToWatch) {
  Tap(kCoinsVideoButton);
  EXPECT_EQ(TextAt(contract::kPopUpDialog.title()), "Watch video?");
  EXPECT_EQ(TextAt(contract::kPopUpDialog.text()), "Watch video ad to get 100 coins?");
  RunFor(0.5);
  Tap(kNo);
  EXPECT_FALSE(IsOpen(kDialog));
}

TEST_F(VideoForCoinsTest, WithoutAVideoThePlayerIsToldSoAndNothingIsPaid) {
  // No video has been stocked, so accepting leads to the message instead of an ad.
  AcceptTheOffer();
  EXPECT_EQ(TextAt(contract::kPopUpMessage.title()), "Video not ready.");
  RunFor(0.5);
  EXPECT_TRUE(IsOpen(kMessage));
  // The message opens over the offer, which is still there after the message has been closed.
  EXPECT_TRUE(IsOpen(kDialog));
  Tap(kOk);
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  EXPECT_FALSE(Active(kMessage));
  EXPECT_TRUE(IsOpen(kDialog));
  EXPECT_EQ(Coins(), 0);
}

struct VideoEnd {
  const char* name;
  Outcome outcome;
  int coins;
  /// A video that pays nothing says so.
  bool toldNoReward;
};

class VideoEndTest : public VideoForCoinsTest, public ::testing::WithParamInterface<VideoEnd> {};

TEST_P(VideoEndTest, OnlyAVideoWatchedToTheEndPaysAndOneThatDoesNotSaysSo) {
  StockVideos();
  engine.adSimulation().outcome = GetParam().outcome;
  AcceptTheOffer();
  // Time for the simulated video to end and its result to be handled.
  RunFor(1.5);
  EXPECT_EQ(Coins(), GetParam().coins);
  // The amount is also stored at once, so the balance in memory and the saved one must agree.
  EXPECT_EQ(engine.preferences().GetInt("MoneyAmount", 0), GetParam().coins);
  EXPECT_EQ(Active(kMessage), GetParam().toldNoReward);
  if (GetParam().toldNoReward) {
    EXPECT_EQ(TextAt(contract::kPopUpMessage.title()), "No reward");
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoEndTest,
                         ::testing::Values(VideoEnd{"finish", Outcome::Finish, 100, false},
                                           VideoEnd{"skip", Outcome::Skip, 0, true},
                                           VideoEnd{"fail", Outcome::Fail, 0, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(VideoForCoinsTest, AWatchedVideosCoinsFlyToTheCoinCounterAndHide) {
  const std::string flight = "PopUps/VideoCoinFlight/Coin";
  StockVideos();
  engine.adSimulation().outcome = Outcome::Finish;
  AcceptTheOffer();
  // Steps one frame at a time to stop right at the payment, while the coins are still flying; the
  // limit of 300 frames keeps a missing payment from looping forever.
  for (int frame = 0; frame < 300 && Coins() == 0; ++frame) Frames(1);
  ASSERT_EQ(Coins(), 100);
  Frames(1);
  EXPECT_TRUE(Active(flight + "1"));
  EXPECT_TRUE(Active(flight + "5"));
  RunFor(2);
  for (const char* coin : {"1", "2", "3", "4", "5"}) EXPECT_FALSE(Active(flight + coin));
}

TEST_F(VideoForCoinsTest,
       EachEarnedVideoPaysOnceHoweverOftenTheOfferOpenedAndWhateverListenedBefore) {
  int earlierRewards = 0;
  // Stands for a listener left from before; opening the offer must replace it, so its count stays
  // at 0.
  bistro::AdsManager::videoRewarded->AddCallback([&] { ++earlierRewards; });
  StockVideos();
  // Opened twice on purpose: if each opening added its own listener, one video would pay 200
  // instead of 100.
  manager().WatchVideoForCoins();
  manager().WatchVideoForCoins();
  RunFor(0.5);
  Tap(kYes);
  EXPECT_EQ(Coins(), 100);
  RunFor(1.5);
  // The offer is still open after the first video, so a second yes earns another 100.
  Tap(kYes);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(earlierRewards, 0);
}

TEST_F(VideoForCoinsTest, TheNotReadyMessageAsksTheNetworksAgain) {
  manager().ShowVideoNotReadyPopUp();
  EXPECT_EQ(TextAt(contract::kPopUpMessage.title()), "Video not ready.");
  EXPECT_TRUE(Active(kMessage));
  // This line in the log shows that availability was queried again.
  EXPECT_TRUE(log.Contains("Is video reward available?"));
}

}  // namespace
