#include <algorithm>
#include <string>

#include "screen_test_support.h"

namespace {

using namespace screen_test;

const std::string kPanel = "SettingsPanel";
const std::string kSwitches = kPanel + "/AnimationHolder/Body/ButtonsHolder/Switches";
const std::string kClose = kPanel + "/AnimationHolder/Body/ButtonsHolder/CloseButton";
constexpr const char* kClick = "sounds/button_click.mp3";

bool Clicked() {
  const std::vector<std::string> clips = PlayingClips();
  return std::find(clips.begin(), clips.end(), kClick) != clips.end();
}

// The home screen's sound and music popup.
class SettingsPopUpTest : public HomeScreenTest {
 public:
  void Open() {
    Tap("SettingsButton");
    RunFor(0.5);
  }
  void TapClose() { Tap(kClose); }
  // A tap on the dimmed screen where the coins-video button lies above it.
  void TapOutside() { Tap(kCoinsVideoButton); }
};

float Scale(const ScreenObject& object) {
  return object.transform().localScale().x;
}

// It pops up as the other popups do: nothing of it shows before its opening starts, then it
// grows into place; the switches show with the buttons, once the panel is opaque.
TEST_F(SettingsPopUpTest, TheSettingsButtonOpensItLikeTheOtherPopUpsWithAClick) {
  ASSERT_FALSE(Active(kPanel));
  Tap("SettingsButton");
  EXPECT_TRUE(Active(kPanel));
  EXPECT_TRUE(IsOpen(kPanel));
  EXPECT_TRUE(Clicked());
  EXPECT_FALSE(Drawn("SoundOn"));
  RunFor(0.15);
  EXPECT_TRUE(Drawn("SoundOn"));
  EXPECT_LT(Scale(At(kPanel + "/AnimationHolder")), 1.0f);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Scale(At(kPanel + "/AnimationHolder")), 1.0f);
}

TEST_F(SettingsPopUpTest, ItsSwitchesShowWhatTheySwitch) {
  Open();
  EXPECT_TRUE(Drawn("SoundOn"));
  EXPECT_FALSE(Drawn("SoundOff"));
  EXPECT_FALSE(Drawn("MusicOnOff"));
  Tap(kSwitches + "/SoundButton");
  Tap(kSwitches + "/MusicButton");
  EXPECT_FALSE(Drawn("SoundOn"));
  EXPECT_TRUE(Drawn("SoundOff"));
  EXPECT_TRUE(Drawn("MusicOnOff"));
}

TEST_F(SettingsPopUpTest, OpenedWithBothSwitchesStoredOffItShowsThemOffFromTheFirstFrameShown) {
  engine.preferences().SetInt("SoundOn", 0);  // stored while the popup was closed
  engine.preferences().SetInt("MusicOn", 0);
  Tap("SettingsButton");
  RunFor(0.15);
  EXPECT_FALSE(Drawn("SoundOn"));
  EXPECT_TRUE(Drawn("SoundOff"));
  EXPECT_TRUE(Drawn("MusicOnOff"));
}

TEST_F(SettingsPopUpTest, ATapOnItsPanelBetweenTheSwitchesKeepsItOpen) {
  Open();
  Tap(kSwitches);
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  EXPECT_TRUE(IsOpen(kPanel));
  EXPECT_TRUE(Active(kPanel));
}

// Either way out closes it with a click, as the other popups close, and deactivates it after
// the hide delay; the tap outside it does not reach the screen below.
struct WayOut {
  const char* name;
  void (SettingsPopUpTest::*leave)();
};

class SettingsPopUpWayOutTest : public SettingsPopUpTest,
                                public ::testing::WithParamInterface<WayOut> {};

TEST_P(SettingsPopUpWayOutTest, ClosesItWithAClick) {
  Open();
  RunFor(1.0);  // the opening click has ended
  ASSERT_FALSE(Clicked());
  (this->*GetParam().leave)();
  EXPECT_TRUE(Clicked());
  EXPECT_FALSE(IsOpen(kPanel));
  EXPECT_FALSE(Active("Transition"));
  RunFor(MenuManager::kPopUpHideDelay - 0.05);
  EXPECT_TRUE(Active(kPanel));
  RunFor(0.1);
  EXPECT_FALSE(Active(kPanel));
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsPopUpWayOutTest,
                         ::testing::Values(WayOut{"close_button", &SettingsPopUpTest::TapClose},
                                           WayOut{"tap_outside", &SettingsPopUpTest::TapOutside}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
