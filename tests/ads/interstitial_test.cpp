/*
 * Checks that asking for an interstitial presents a fetched one or fetches when there is none, and
 * that closing one fetches the next.
 */
#include <string>

#include "ads_test_support.h"

namespace ads_test {
namespace {

struct InterstitialStock {
  const char* name;
  bool fetched;
  Calls calls;
};

class InterstitialTest : public AdsManagerTest,
                         public testing::WithParamInterface<InterstitialStock> {};

TEST_P(InterstitialTest, AFetchedOneIsShownOtherwiseItIsFetchedAgain) {
  StartManager();
  primary->interstitialHasAd = GetParam().fetched;
  // Drops the requests made at the start, among them the first interstitial fetch, so the list
  // holds only what the showing caused.
  calls.clear();
  AdsManager::Instance()->ShowInterstitial();
  EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Stock, InterstitialTest,
    testing::Values(InterstitialStock{"Fetched", true, {"present interstitial"}},
                    InterstitialStock{"Missing", false, {"fetch interstitial"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsManagerTest, AClosedInterstitialIsFetchedAgainForTheNextSceneChange) {
  StartManager();
  primary->interstitialHasAd = true;
  AdsManager::Instance()->ShowPrimaryInterstitial();
  // Presenting was recorded too; clearing here leaves only what the close asks for.
  calls.clear();
  primary->interstitial->events.closed.Invoke();
  EXPECT_EQ(calls, (Calls{"fetch interstitial"}));
  EXPECT_TRUE(Logged("HandleAdClosed event received"));
}

}  // namespace
}  // namespace ads_test
