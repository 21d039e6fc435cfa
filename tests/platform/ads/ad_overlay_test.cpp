/*
 * Checks the advertisement overlay by looking at what is drawn and tapping it with the pointer.
 * The fixture switches the simulation to play in the window and builds a scene whose screen-sized
 * button counts taps, so a tap that slips past the overlay shows up in that count. A test starts
 * an advertisement, runs frames to move its countdown and reads the outcome from a callback. The
 * overlay's parts are looked up in the drawn picture, so one frame is run after each start before
 * anything is read.
 */
#include "platform/ads/ad_overlay.h"

#include <optional>
#include <string>

#include "platform/ads/ad_simulation.h"
#include "platform/ads/simulated_primary_network.h"
#include "platform/ads/simulated_secondary_network.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_test_support.h"

namespace {

using platform::AdKind;
using platform::AdOverlay;
using platform::SecondaryVideoResult;

// The window: shown advertisements are the overlay, closed by the player through the pointer.
class AdOverlayTest : public ui_test::UiTest {
 protected:
  AdOverlayTest() {
    engine.adSimulation().PlayInWindow();
    LoadScene("Kitchen", [this](platform::Scene& scene) {
      ui_test::ScreenObject& canvas = AddCanvas(scene);
      AddImage(canvas, "SceneButton", Box({0, 0}, {1080, 1920}))
          .Add<platform::Button>()
          .onClick.AddCallback([this] { ++sceneClicks; });
    });
  }

  void PlaySecondaryVideo() {
    network.Connect("game-1");
    network.Play("rewardedVideo", [this](SecondaryVideoResult r) { result = r; });
    Frames(1);
  }
  // FindImage gives null for an image that is not drawn, so call this only while the overlay is on
  // screen.
  void TapClose() { Tap(drawn.FindImage("CloseButton")->rect.center); }
  std::string Countdown() const { return drawn.FindText("Countdown")->text; }
  /// How much of the progress track its fill covers.
  float ProgressShown() const {
    return drawn.FindImage("ProgressFill")->rect.size.x /
           drawn.FindImage("ProgressTrack")->rect.size.x;
  }
  bool OverlayShown() const { return drawn.FindImage("Card") != nullptr; }

  platform::SimulatedSecondaryNetwork network;
  std::optional<SecondaryVideoResult> result;
  int sceneClicks = 0;
};

struct CloseAt {
  const char* name;
  // Frames to wait on top of the one that PlaySecondaryVideo has already run.
  int frames;
  SecondaryVideoResult result;
};

class AdOverlayCloseTest : public AdOverlayTest, public testing::WithParamInterface<CloseAt> {};

TEST_P(AdOverlayCloseTest, ClosingBeforeTheCountdownEndsSkipsTheVideoAndAfterItFinishesIt) {
  PlaySecondaryVideo();
  Frames(GetParam().frames);
  // This asks whether the optional holds a value, so even a Skipped result that came too early
  // would fail here.
  EXPECT_FALSE(result);
  TapClose();
  EXPECT_EQ(result, GetParam().result);
  Frames(1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(sceneClicks, 0);
}

// The 5 s countdown is about half done after 150 frames, so it needs about 300. Counting the first
// frame, the cases close after 1, 291 and 303 frames, which puts the last two on either side of
// the end.
INSTANTIATE_TEST_SUITE_P(
    Moments, AdOverlayCloseTest,
    testing::Values(CloseAt{"AtOnce", 0, SecondaryVideoResult::Skipped},
                    CloseAt{"JustBeforeTheEnd", 290, SecondaryVideoResult::Skipped},
                    CloseAt{"AfterTheEnd", 302, SecondaryVideoResult::Finished}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdOverlayTest, TheOverlayCoversTheSceneTakesItsTouchesAndStaysThroughALoad) {
  PlaySecondaryVideo();
  EXPECT_GT(drawn.IndexOf("CloseButton"), drawn.IndexOf("SceneButton"));
  EXPECT_FALSE(network.HasVideo("rewardedVideo"));  // one video at a time
  Tap({100, 100});                                  // on the dimmed screen
  EXPECT_EQ(sceneClicks, 0);
  EXPECT_FALSE(result);
  LoadScene("Restaurant");
  EXPECT_TRUE(OverlayShown());
}

TEST_F(AdOverlayTest, ARewardedVideoCountsDownTheSecondsThenSaysWhatClosingDoes) {
  bool watched = false;
  AdOverlay::Show(AdKind::RewardedVideo, [&](bool watchedToEnd) { watched = watchedToEnd; });
  Frames(1);
  EXPECT_EQ(Countdown(), "Your reward in 5 s");
  Frames(150);
  EXPECT_NEAR(ProgressShown(), 0.5f, 0.05f);
  Frames(152);
  EXPECT_EQ(Countdown(), "Reward earned! Close to collect");
  EXPECT_FLOAT_EQ(ProgressShown(), 1);
  Frames(600);
  EXPECT_TRUE(OverlayShown());  // it waits for the player
  TapClose();
  EXPECT_TRUE(watched);
}

// The interstitial of a scene change, shown through the primary network as the ads manager
// shows it: it counts down, then closes by itself and the network reports it closed.
TEST_F(AdOverlayTest, AnInterstitialClosesByItselfWhenItsCountdownEnds) {
  platform::SimulatedInterstitial interstitial("interstitial-1");
  int closes = 0;
  interstitial.events.closed.Add([&] { ++closes; });
  interstitial.Fetch({});
  interstitial.Present();
  Frames(1);
  EXPECT_EQ(Countdown(), "Back to the kitchen in 5 s");
  // After 289 frames less than 0.2 s is left, yet the text says 1 s, because the remaining seconds
  // are rounded up.
  Frames(288);
  EXPECT_EQ(Countdown(), "Back to the kitchen in 1 s");
  EXPECT_EQ(closes, 0);
  Frames(13);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(OverlayShown());
  // Running on past the end shows that closing is reported once and not again on later frames.
  Frames(60);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(sceneClicks, 0);
}

}  // namespace
