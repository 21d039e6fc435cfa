/*
 * Checks when a rewarded video counts as on offer, for each combination of stock on the two
 * networks and after a failure on one of them. Both suites start the manager in SetUp and set the
 * stock through StockVideos, which also runs the check. The failure cases then raise a failed
 * fetch on the primary double or a failed show on the secondary one, and read the readiness switch
 * last.
 */
#include <string>

#include "ads_test_support.h"

namespace ads_test {
namespace {

struct Stock {
  const char* name;
  bool onPrimary;
  bool onSecondary;
  bool ready;
};

class VideoReadinessTest : public AdsManagerTest, public testing::WithParamInterface<Stock> {
 protected:
  void SetUp() override { StartManager(); }
};

TEST_P(VideoReadinessTest, TheCheckAsksBothNetworks) {
  const Stock& stock = GetParam();
  // Starts from the opposite value, so a check that left the switch untouched would fail in every
  // case.
  AdsManager::videoReady = !stock.ready;
  StockVideos(stock.onPrimary, stock.onSecondary);
  EXPECT_EQ(AdsManager::videoReady.get(), stock.ready);
  EXPECT_TRUE(Logged("Is video reward available?"));
  EXPECT_TRUE(Logged("isVideoAvailable"));
  EXPECT_TRUE(
      Logged(stock.ready ? "Video reward is available!" : "Video reward is not available!"));
}

INSTANTIATE_TEST_SUITE_P(Networks, VideoReadinessTest,
                         testing::Values(Stock{"None", false, false, false},
                                         Stock{"PrimaryOnly", true, false, true},
                                         Stock{"SecondaryOnly", false, true, true},
                                         Stock{"Both", true, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A failure on one network leaves the offer open while the other one still has a video; with
// nothing left anywhere it closes.
struct Failure {
  const char* name;
  bool primaryFails;
  // The other network is the secondary when the primary fails, and the primary when the secondary
  // does.
  bool otherHasVideo;
  bool readyAfter;
};

class NetworkFailureTest : public AdsManagerTest, public testing::WithParamInterface<Failure> {
 protected:
  void SetUp() override { StartManager(); }
};

TEST_P(NetworkFailureTest, KeepsTheOfferOnlyWhileTheOtherNetworkHasAVideo) {
  const Failure& failure = GetParam();
  if (failure.primaryFails) {
    StockVideos(false, failure.otherHasVideo);
    // Without this, PrimaryFetchAlone would begin with the switch already false and the failure
    // would have nothing to close.
    AdsManager::videoReady = true;  // the failed fetch follows a check that found the video
    primary->video->events.fetchFailed.Invoke("no fill");
    EXPECT_TRUE(Logged("HandleRewardBasedVideoFailedToLoad event received with message: no fill"));
  } else {
    StockVideos(failure.otherHasVideo, true);
    ASSERT_TRUE(OfferVideo());
    secondary->End(platform::SecondaryVideoResult::Failed);
    EXPECT_TRUE(Logged("Video failed to show", LogLevel::Error));
  }
  // The secondary double still claims its video after a failed show, yet SecondaryShowAlone
  // expects false: the network that just failed does not keep the offer open.
  EXPECT_EQ(AdsManager::videoReady.get(), failure.readyAfter);
  EXPECT_EQ(paid, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NetworkFailureTest,
    testing::Values(Failure{"PrimaryFetchAlone", true, false, false},
                    Failure{"PrimaryFetchWithSecondaryVideo", true, true, true},
                    Failure{"SecondaryShowAlone", false, false, false},
                    Failure{"SecondaryShowWithPrimaryVideo", false, true, true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ads_test
