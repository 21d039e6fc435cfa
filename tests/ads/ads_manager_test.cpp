/*
 * Checks the ads manager's start, its life across scenes and the log line it writes for news from
 * the primary network. The network doubles append each request to one shared call list, so
 * comparing that list checks the requests and their order together. StartManager loads a scene
 * with a configured manager; the parameterized cases then raise one event on a double and look for
 * its line in the captured log.
 */
#include <functional>
#include <string>

#include "ads_test_support.h"

namespace ads_test {
namespace {

TEST_F(AdsManagerTest, StartConnectsBothNetworksAndFetchesWithTheAuthoredIdentifiers) {
  StartManager();
  EXPECT_EQ(calls,
            (Calls{"connect primary app-1", "fetch video video-1", "connect secondary game-1",
                   "create interstitial interstitial-1", "fetch interstitial"}));
  // Both doubles begin without stock, so nothing may be on offer yet.
  EXPECT_FALSE(AdsManager::videoReady);
}

TEST_F(AdsManagerTest, TheManagerRenamesItsObjectAndServesEverySceneOfTheRun) {
  AdsManager& manager = StartManager();
  EXPECT_EQ(manager.object().name(), "AdsManager");
  // The same instance must still answer after another scene loads, and the video below must still
  // pay through it.
  LoadScene("HomeScene");
  EXPECT_EQ(AdsManager::Instance(), &manager);
  StockVideos(false, true);
  ASSERT_TRUE(OfferVideo());
  secondary->End(platform::SecondaryVideoResult::Finished);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, InstanceIsEmptyUntilASceneHoldsAManager) {
  LoadScene("Splash");
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  AdsManager& manager = StartManager();
  EXPECT_EQ(AdsManager::Instance(), &manager);
}

// A manager that has not started yet (its object is inactive) has nothing to show and must not
// fail when a scene asks it for an advertisement.
TEST_F(AdsManagerTest, AManagerThatHasNotStartedOffersNothing) {
  AdsManager* manager = nullptr;
  LoadScene("First", [&](platform::Scene& scene) {
    platform::ScreenObject& object = scene.CreateRoot("Ads");
    // Turned off before the manager is added, so that adding it cannot start it.
    object.SetActiveFlag(false);
    manager = &AddManager(object);
  });
  manager->IsVideoRewardAvailable();
  manager->ShowVideoReward();
  manager->ShowInterstitial();
  EXPECT_FALSE(AdsManager::videoReady);
  EXPECT_EQ(calls, Calls{});
}

// Every piece of news from the primary network is logged with its own line.
struct News {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Runs after StartManager, since the double's interstitial pointer is null until the manager has
  // asked for one.
  std::function<void(FakePrimaryNetwork&)> raise;
  const char* line;
};

class NetworkNewsTest : public AdsManagerTest, public testing::WithParamInterface<News> {};

TEST_P(NetworkNewsTest, IsLogged) {
  StartManager();
  GetParam().raise(*primary);
  EXPECT_TRUE(Logged(GetParam().line));
}

// The failed fetch carries a message of its own, and its expected line must end with that same
// text, "no fill".
INSTANTIATE_TEST_SUITE_P(
    Primary, NetworkNewsTest,
    testing::Values(
        News{"InterstitialFetched",
             [](FakePrimaryNetwork& n) { n.interstitial->events.fetched.Invoke(); },
             "HandleAdLoaded event received"},
        News{"InterstitialFetchFailed",
             [](FakePrimaryNetwork& n) { n.interstitial->events.fetchFailed.Invoke("no fill"); },
             "HandleFailedToReceiveAd event received with message: no fill"},
        News{"InterstitialOpening",
             [](FakePrimaryNetwork& n) { n.interstitial->events.opening.Invoke(); },
             "HandleAdOpened event received"},
        News{"InterstitialLeavingApp",
             [](FakePrimaryNetwork& n) { n.interstitial->events.leavingApp.Invoke(); },
             "HandleAdLeftApplication event received"},
        News{"VideoFetched", [](FakePrimaryNetwork& n) { n.video->events.fetched.Invoke(); },
             "HandleRewardBasedVideoLoaded event received"},
        News{"VideoOpening", [](FakePrimaryNetwork& n) { n.video->events.opening.Invoke(); },
             "HandleRewardBasedVideoOpened event received"},
        News{"VideoStarted",
             [](FakePrimaryNetwork& n) { n.video->events.playbackStarted.Invoke(); },
             "HandleRewardBasedVideoStarted event received"},
        News{"VideoLeavingApp", [](FakePrimaryNetwork& n) { n.video->events.leavingApp.Invoke(); },
             "HandleRewardBasedVideoLeftApplication event received"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ads_test
