/*
 * Changes the stored switches under a running game, then checks that ApplyStoredSoundSwitches
 * brings the static switches, the sources' muting and the idle music into line with them.
 */
#include <string>

#include "sound/sound_switches.h"
#include "sound_test_support.h"

namespace sound_test {
namespace {

using bistro::SoundManager;

// Progress loaded from a copy replaces the switches the run has: the manager obeys the new ones.
class StoredSwitchesTest : public SoundRunTest {};

TEST_F(StoredSwitchesTest, SoundOnAndMusicOffLoadedUnmuteTheSourcesAndStopTheMusic) {
  Tap("SettingsPanel/SoundButton");
  ASSERT_TRUE(AllMuted());
  prefs().SetInt("SoundOn", 1);
  prefs().SetInt("MusicOn", 0);

  bistro::ApplyStoredSoundSwitches();
  Frames(1);

  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_EQ(SoundManager::musicOn, 0);
  EXPECT_TRUE(NoneMuted());
  // Empty even though nothing is muted, so the idle music was stopped and not just silenced.
  EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(StoredSwitchesTest, ProgressWithoutSwitchesTurnsBothOnAsAFirstStartHasThem) {
  Tap("SettingsPanel/MusicButton");
  Tap("SettingsPanel/SoundButton");
  ASSERT_TRUE(PlayingClips().empty());
  // Deleting the keys differs from storing 0: absent switches count as on.
  prefs().DeleteKey("SoundOn");
  prefs().DeleteKey("MusicOn");

  bistro::ApplyStoredSoundSwitches();
  Frames(1);

  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_EQ(SoundManager::musicOn, 1);
  EXPECT_TRUE(NoneMuted());
  EXPECT_EQ(HeardClips(), Clips{ClipOf("idleSound")});
}

}  // namespace
}  // namespace sound_test
