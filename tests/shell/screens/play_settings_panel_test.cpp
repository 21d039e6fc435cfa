// The settings of play in the home screen's settings popup: a row per setting that shows it as
// stored and switches it with a tap, stored at once; vibration only where the device has it.
#include <string>

#include "recording_feel.h"
#include "screen_test_support.h"

namespace {

using namespace screen_test;

const std::string kRows = "SettingsPanel/AnimationHolder/Body/PlaySettings/";

class PlaySettingsPanelTest : public HomeScreenTest {
 protected:
  void Open() {
    Tap("SettingsButton");
    RunFor(0.5);
  }
  bool ShowsOn(const std::string& row) {
    EXPECT_NE(Active(kRows + row + "/Switch/On"), Active(kRows + row + "/Switch/Off")) << row;
    return Active(kRows + row + "/Switch/On");
  }
};

struct Row {
  const char* row;
  const char* key;
};

class PlaySettingRowTest : public PlaySettingsPanelTest,
                           public ::testing::WithParamInterface<Row> {};

TEST_P(PlaySettingRowTest, ATapSwitchesItsSettingAndStoresIt) {
  const Row& row = GetParam();
  Open();
  EXPECT_FALSE(ShowsOn(row.row));
  Tap(kRows + row.row);
  EXPECT_TRUE(ShowsOn(row.row));
  EXPECT_EQ(engine.preferences().GetInt(row.key, -1), 1);
  Tap(kRows + row.row);
  EXPECT_FALSE(ShowsOn(row.row));
  EXPECT_EQ(engine.preferences().GetInt(row.key, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlaySettingRowTest,
                         ::testing::Values(Row{"Assist", "AssistOn"},
                                           Row{"LeftHanded", "LeftHandedOn"},
                                           Row{"LargerText", "LargerTextOn"}),
                         [](const auto& test) { return std::string(test.param.row); });

TEST_F(PlaySettingsPanelTest, OpenedWithSettingsStoredOnItShowsThemOn) {
  engine.preferences().SetInt("AssistOn", 1);
  engine.preferences().SetInt("LargerTextOn", 1);
  Open();
  EXPECT_TRUE(ShowsOn("Assist"));
  EXPECT_FALSE(ShowsOn("LeftHanded"));
  EXPECT_TRUE(ShowsOn("LargerText"));
}

// The desktop cannot vibrate: the row says so, has no switch and takes no tap.
TEST_F(PlaySettingsPanelTest, WithoutAVibratingDeviceTheVibrationRowCannotBeSwitched) {
  Open();
  EXPECT_FALSE(Active(kRows + "Vibration/Switch"));
  EXPECT_FALSE(Active(kRows + "Vibration/Line"));
  EXPECT_TRUE(Active(kRows + "Vibration/NoVibration"));
  Tap(kRows + "Vibration");
  EXPECT_FALSE(engine.preferences().HasKey("VibrationOn"));
}

// A phone that vibrates does so until the player switches it off.
TEST_F(PlaySettingsPanelTest, OnAVibratingDeviceVibrationStartsOnAndSwitchesOff) {
  testing_support::RecordingFeel device;
  Open();
  EXPECT_TRUE(Active(kRows + "Vibration/Line"));
  EXPECT_FALSE(Active(kRows + "Vibration/NoVibration"));
  EXPECT_TRUE(ShowsOn("Vibration"));
  Tap(kRows + "Vibration");
  EXPECT_FALSE(ShowsOn("Vibration"));
  EXPECT_EQ(engine.preferences().GetInt("VibrationOn", -1), 0);
}

}  // namespace
