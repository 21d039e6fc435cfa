// The settings of play as progress stores them: their defaults, a switch stored at once and in
// effect at once, the text size a new run starts with, and the device's pulses they allow.
#include "settings/play_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "platform/ui/text.h"
#include "recording_feel.h"
#include "settings/play_settings_loader.h"

namespace {

using bistro::PlaySetting;
using platform::FeelMoment;
namespace play_settings = bistro::play_settings;

struct Key {
  PlaySetting setting;
  const char* key;
};

class PlaySettingKeyTest : public testing_support::EngineTest,
                           public testing::WithParamInterface<Key> {};

TEST_P(PlaySettingKeyTest, StartsOffAndIsStoredAtOnceAsOneOrZero) {
  testing_support::RecordingFeel device;  // so vibration can be switched
  const Key& key = GetParam();
  if (key.setting != PlaySetting::Vibration) {
    EXPECT_FALSE(play_settings::IsOn(key.setting));
  }
  EXPECT_FALSE(engine.preferences().HasKey(key.key));
  play_settings::Set(key.setting, true);
  EXPECT_EQ(engine.preferences().GetInt(key.key, -1), 1);
  EXPECT_TRUE(play_settings::IsOn(key.setting));
  play_settings::Set(key.setting, false);
  EXPECT_EQ(engine.preferences().GetInt(key.key, -1), 0);
  EXPECT_FALSE(play_settings::IsOn(key.setting));
}

INSTANTIATE_TEST_SUITE_P(Keys, PlaySettingKeyTest,
                         testing::Values(Key{PlaySetting::Assist, "AssistOn"},
                                         Key{PlaySetting::LeftHanded, "LeftHandedOn"},
                                         Key{PlaySetting::Vibration, "VibrationOn"},
                                         Key{PlaySetting::LargerText, "LargerTextOn"}),
                         [](const auto& test) { return std::string(test.param.key); });

class PlaySettingsTest : public testing_support::EngineTest {};

// Until the player chooses, a device that vibrates vibrates; one that cannot has the setting
// off and cannot switch it on.
TEST_F(PlaySettingsTest, VibrationIsOnByDefaultOnlyWhereTheDeviceVibrates) {
  EXPECT_FALSE(play_settings::Available(PlaySetting::Vibration));
  EXPECT_FALSE(play_settings::IsOn(PlaySetting::Vibration));
  testing_support::RecordingFeel device;
  EXPECT_TRUE(play_settings::Available(PlaySetting::Vibration));
  EXPECT_TRUE(play_settings::IsOn(PlaySetting::Vibration));
  EXPECT_TRUE(play_settings::Available(PlaySetting::Assist));
}

TEST_F(PlaySettingsTest, APulseReachesTheDeviceOnlyWhileVibrationIsOn) {
  testing_support::RecordingFeel device;
  play_settings::Pulse(FeelMoment::Grade);
  play_settings::Set(PlaySetting::Vibration, false);
  play_settings::Pulse(FeelMoment::Cut);
  play_settings::Set(PlaySetting::Vibration, true);
  play_settings::Pulse(FeelMoment::Purchase);
  EXPECT_EQ(device.pulses, (std::vector{FeelMoment::Grade, FeelMoment::Purchase}));
}

TEST_F(PlaySettingsTest, LargerTextDrawsEveryTextAQuarterLargerAtOnce) {
  play_settings::Set(PlaySetting::LargerText, true);
  EXPECT_FLOAT_EQ(platform::Text::Scale(), 1.25f);
  play_settings::Set(PlaySetting::LargerText, false);
  EXPECT_FLOAT_EQ(platform::Text::Scale(), 1);
}

// The run starts at the authored size; the loader, which lives on the first scene's objects
// that stay for the whole run, applies what an earlier run stored.
TEST_F(PlaySettingsTest, ARunStartsWithTheTextSizeStoredBefore) {
  engine.preferences().SetInt("LargerTextOn", 1);
  EXPECT_FLOAT_EQ(platform::Text::Scale(), 1);
  LoadScene("First", [](platform::Scene& scene) {
    scene.CreateRoot("Settings").Add<bistro::PlaySettingsLoader>();
  });
  EXPECT_FLOAT_EQ(platform::Text::Scale(), 1.25f);
}

}  // namespace
