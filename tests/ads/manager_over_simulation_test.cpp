// The manager over the simulated networks, as a headless script drives them.
#include <string>

#include "ads/ads_manager.h"
#include "engine_fixture.h"
#include "platform/ads/ad_simulation.h"

namespace {

using bistro::AdsManager;
using platform::AdSimulation;
using Outcome = platform::AdSimulation::Outcome;

// One outcome on one network and how often each listener must hear of it: a finish gives 1 paid
// and 0 unrewarded, a skip or a failure 0 and 1.
struct SimulatedRun {
  const char* name;
  bool primaryOnly;
  Outcome outcome;
  int paid;
  /// Times the player is told the video paid nothing.
  int unrewarded;
};

class SimulatedAdsTest : public testing_support::EngineTest,
                         public testing::WithParamInterface<SimulatedRun> {};

TEST_P(SimulatedAdsTest, AnOfferedVideoPaysOnlyWhenItPlaysToTheEndAndOtherwiseSaysItPaidNothing) {
  const SimulatedRun& run = GetParam();
  engine.adSimulation().videoReady = true;
  // With both networks ready the manager plays the secondary one, so the primary is reached only
  // by taking the secondary's video away.
  if (run.primaryOnly) engine.adSimulation().secondaryVideoReady = false;
  engine.adSimulation().outcome = run.outcome;
  // The simulation is set up before this scene loads, so the manager meets the chosen stock from
  // its start.
  LoadScene("First", [](platform::Scene& scene) {
    auto& manager = scene.CreateRoot("Ads").Add<AdsManager>();
    manager.primaryVideoId = "video-1";
    manager.secondaryGameId = "game-1";
  });
  AdsManager::Instance()->IsVideoRewardAvailable();
  // Stops the case when nothing is on offer, since the counts below would then say nothing about
  // the outcome.
  ASSERT_TRUE(AdsManager::videoReady);

  int paid = 0;
  int unrewarded = 0;
  AdsManager::videoRewarded->RemoveAllCallbacks();
  AdsManager::videoRewarded->AddCallback([&] { ++paid; });
  AdsManager::videoUnrewarded->AddCallback([&] { ++unrewarded; });
  AdsManager::Instance()->ShowVideoReward();
  // The counts are read after 90 frames, so a second payment or a contradicting notice within them
  // fails the case as well.
  Frames(90);
  EXPECT_EQ(paid, run.paid);
  EXPECT_EQ(unrewarded, run.unrewarded);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SimulatedAdsTest,
                         testing::Values(SimulatedRun{"SecondaryFinish", false, Outcome::Finish, 1,
                                                      0},
                                         SimulatedRun{"SecondarySkip", false, Outcome::Skip, 0, 1},
                                         SimulatedRun{"SecondaryFail", false, Outcome::Fail, 0, 1},
                                         SimulatedRun{"PrimaryFinish", true, Outcome::Finish, 1, 0},
                                         SimulatedRun{"PrimarySkip", true, Outcome::Skip, 0, 1},
                                         SimulatedRun{"PrimaryFail", true, Outcome::Fail, 0, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
