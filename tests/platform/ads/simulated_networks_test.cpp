/*
 * Checks what the simulated advertisement networks report when no window is involved. Tests set
 * the stock and the outcome on the engine's simulation, then call a network and compare the
 * callbacks that came back. Since a showing is over when its call returns, no frames are run and
 * the expectations follow directly. The two networks use the stock differently: the primary one
 * takes an advertisement at Fetch and holds it until Present, while the secondary one looks at the
 * stock whenever it is asked.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/ads/ad_simulation.h"
#include "platform/ads/simulated_primary_network.h"
#include "platform/ads/simulated_secondary_network.h"

namespace {

using platform::AdSimulation;
using platform::SecondaryVideoResult;
using Outcome = platform::AdSimulation::Outcome;
using News = std::vector<std::string>;

// Headless runs: the simulation plays every advertisement out inside the call that shows it.
class SimulatedNetworksTest : public testing_support::EngineTest {
 protected:
  // Turns the video's events into strings in one list, so a single comparison checks which events
  // came, their order and their number. The callbacks keep a pointer to the fixture, and only
  // events raised after this call are recorded.
  void Record(platform::PrimaryVideoEvents& events) {
    events.fetched.Add([this] { news.push_back("fetched"); });
    events.fetchFailed.Add([this](const std::string& why) { news.push_back(why); });
    events.opening.Add([this] { news.push_back("opening"); });
    events.playbackStarted.Add([this] { news.push_back("started"); });
    events.earned.Add(
        [this](const platform::AdReward& reward) { news.push_back("earned " + reward.type); });
    events.closed.Add([this] { news.push_back("closed"); });
  }

  News news;
};

TEST_F(SimulatedNetworksTest, ThePrimaryVideoTakesStockWhenItFetchesAndIsUsedUpWhenShown) {
  platform::SimulatedRewardedVideo video;
  Record(video.events);
  // Nothing is in stock yet, so this fetch accounts for the first entry in the expected news.
  video.Fetch({}, "video-1");
  engine.adSimulation().videoReady = true;
  EXPECT_FALSE(video.HasAd());  // stocked after the fetch: missing until the next one
  video.Fetch({}, "video-1");
  EXPECT_TRUE(video.HasAd());
  video.Present();
  EXPECT_FALSE(video.HasAd());
  EXPECT_EQ(news, (News{"no rewarded video in stock", "fetched", "opening", "started",
                        "earned Reward", "closed"}));
}

struct PrimaryOutcome {
  const char* name;
  Outcome outcome;
  News news;
};

class PrimaryOutcomeTest : public SimulatedNetworksTest,
                           public testing::WithParamInterface<PrimaryOutcome> {};

TEST_P(PrimaryOutcomeTest, TheScriptedOutcomeDecidesThePrimaryVideosNews) {
  // This switch alone stocks the primary network; the general videoReady is left as it was.
  engine.adSimulation().primaryVideoReady = true;
  engine.adSimulation().outcome = GetParam().outcome;
  platform::SimulatedRewardedVideo video;
  video.Fetch({}, "video-1");
  // Recording starts after the fetch, which keeps "fetched" out of the news and leaves only what
  // Present causes.
  Record(video.events);
  video.Present();
  EXPECT_EQ(news, GetParam().news);
}

// Skip differs from Finish only in the missing reward. Fail never opens, so it has no "closed"
// either, and its message arrives through fetchFailed even though the fetch itself succeeded.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PrimaryOutcomeTest,
    testing::Values(
        PrimaryOutcome{
            "Finish", Outcome::Finish, {"opening", "started", "earned Reward", "closed"}},
        PrimaryOutcome{"Skip", Outcome::Skip, {"opening", "started", "closed"}},
        PrimaryOutcome{"Fail", Outcome::Fail, {"the rewarded video could not be played"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct SecondaryCase {
  const char* name;
  std::string gameId;
  bool stocked;
  Outcome outcome;
  SecondaryVideoResult result;
};

class SecondaryOutcomeTest : public SimulatedNetworksTest,
                             public testing::WithParamInterface<SecondaryCase> {};

TEST_P(SecondaryOutcomeTest, PlaysAStockedVideoOfAConnectedNetworkAsScripted) {
  const SecondaryCase& c = GetParam();
  engine.adSimulation().videoReady = true;
  // The network's own switch wins over the general one set above, so NotStocked fails although
  // videoReady is true.
  engine.adSimulation().secondaryVideoReady = c.stocked;
  engine.adSimulation().outcome = c.outcome;
  platform::SimulatedSecondaryNetwork network;
  network.Connect(c.gameId);
  // Collecting the results in a list also catches a callback that runs twice or not at all, which
  // a single variable would hide.
  std::vector<SecondaryVideoResult> results;
  network.Play("rewardedVideo", [&](SecondaryVideoResult r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<SecondaryVideoResult>{c.result});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondaryOutcomeTest,
    testing::Values(
        SecondaryCase{"Finish", "game-1", true, Outcome::Finish, SecondaryVideoResult::Finished},
        SecondaryCase{"Skip", "game-1", true, Outcome::Skip, SecondaryVideoResult::Skipped},
        SecondaryCase{"Fail", "game-1", true, Outcome::Fail, SecondaryVideoResult::Failed},
        SecondaryCase{"NotStocked", "game-1", false, Outcome::Finish, SecondaryVideoResult::Failed},
        SecondaryCase{"NotConnected", "", true, Outcome::Finish, SecondaryVideoResult::Failed}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SimulatedNetworksTest, TheSecondaryFollowsTheStockWheneverItIsAsked) {
  platform::SimulatedSecondaryNetwork network;
  network.Connect("game-1");
  EXPECT_FALSE(network.HasVideo("rewardedVideo"));
  engine.adSimulation().videoReady = true;
  EXPECT_TRUE(network.HasVideo("rewardedVideo"));
  // The general stock is still there, but the secondary network's own switch overrides it from the
  // next question on.
  engine.adSimulation().secondaryVideoReady = false;
  EXPECT_FALSE(network.HasVideo("rewardedVideo"));
}

TEST_F(SimulatedNetworksTest, AnInterstitialFetchSaysWhyNoneCame) {
  News failures;
  auto recordFailure = [&](const std::string& why) { failures.push_back(why); };
  platform::SimulatedInterstitial unnamed("");
  // The handler has to be added before Fetch, because the failure is reported during that call.
  unnamed.events.fetchFailed.Add(recordFailure);
  unnamed.Fetch({});
  engine.adSimulation().interstitialReady = false;
  platform::SimulatedInterstitial empty("interstitial-1");
  empty.events.fetchFailed.Add(recordFailure);
  empty.Fetch({});
  EXPECT_EQ(failures, (News{"no ad unit identifier was given", "no interstitial in stock"}));
  EXPECT_FALSE(empty.HasAd());
}

}  // namespace
