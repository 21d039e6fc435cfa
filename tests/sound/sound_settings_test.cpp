/*
 * Taps the two buttons of the settings panel and checks that the manager's switches, its sources,
 * the panel's pictures and the stored preferences change together. Sound off mutes the sources and
 * leaves them running, while music off stops the idle music. A StartRun inside a test ends the
 * engine and opens the same database again, which carries a choice from one run to the next.
 */
#include <string>

#include "platform/engine/engine.h"
#include "sound_test_support.h"

namespace sound_test {
namespace {

using bistro::SoundManager;

class SoundSettingsTest : public SoundRunTest {
 protected:
  static constexpr const char* kSoundButton = "SettingsPanel/SoundButton";
  static constexpr const char* kMusicButton = "SettingsPanel/MusicButton";
  // Starts below the panel, as ImageShown expects, while the button paths above start below the
  // canvas for Tap.
  static constexpr const char* kMusicMark = "MusicButton/MusicOnOff";

  /// What the panel shows: the sound button's picture and whether the music mark is up.
  void ExpectPanel(bool soundOn, bool musicOn) {
    EXPECT_EQ(ImageShown("SoundOn"), soundOn);
    EXPECT_EQ(ImageShown("SoundOff"), !soundOn);
    EXPECT_EQ(ImageShown(kMusicMark), !musicOn);
  }
  void ExpectStored(int soundOn, int musicOn) {
    // The fallback -1 is neither 0 nor 1, so a key that was not stored fails the check.
    EXPECT_EQ(prefs().GetInt("SoundOn", -1), soundOn);
    EXPECT_EQ(prefs().GetInt("MusicOn", -1), musicOn);
  }
};

TEST_F(SoundSettingsTest, SoundTurnedOffInOneRunStartsTheNextRunMutedAndShowingSoundOff) {
  ExpectPanel(true, true);
  Tap(kSoundButton);
  // One tap stores both switches, the untouched music one included.
  ExpectStored(0, 1);

  StartRun();
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_EQ(SoundManager::musicOn, 1);
  EXPECT_TRUE(AllMuted());
  EXPECT_EQ(PlayingClips(), Clips{ClipOf("idleSound")});
  EXPECT_TRUE(HeardClips().empty());
  ExpectPanel(false, true);
}

TEST_F(SoundSettingsTest, PressingTheSoundButtonTwiceReturnsToTheStartWithAClickOnTheWayBack) {
  Tap(kSoundButton);
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_TRUE(AllMuted());
  EXPECT_EQ(PlayingClips(), Clips{ClipOf("idleSound")});  // no click going off
  ExpectPanel(false, true);

  Tap(kSoundButton);
  Frames(1);
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_TRUE(NoneMuted());
  // Muting did not stop the idle music, so it is the older voice and comes before the click.
  EXPECT_EQ(HeardClips(), (Clips{ClipOf("idleSound"), ClipOf("buttonClick")}));
  ExpectPanel(true, true);
  ExpectStored(1, 1);
}

TEST_F(SoundSettingsTest, MusicOffBlocksTheIdleMusicAndTurningItOnStartsItAtOnce) {
  Tap(kMusicButton);
  EXPECT_EQ(SoundManager::musicOn, 0);
  EXPECT_FALSE(Source("idleSound").playing());
  ExpectPanel(true, false);
  ExpectStored(1, 0);

  manager().Play_IdleMusic();
  EXPECT_FALSE(Source("idleSound").playing());

  Tap(kMusicButton);
  EXPECT_TRUE(Source("idleSound").playing());
  ExpectPanel(true, true);
  ExpectStored(1, 1);
}

TEST_F(SoundSettingsTest, MusicTurnedOffInOneRunKeepsTheNextRunQuietAndShowsTheMark) {
  Tap(kMusicButton);

  StartRun();
  EXPECT_EQ(SoundManager::musicOn, 0);
  // The idle source is authored to play on start, so the switch has to win over that.
  EXPECT_TRUE(PlayingClips().empty());
  ExpectPanel(true, false);

  Tap(kMusicButton);
  EXPECT_EQ(HeardClips(), Clips{ClipOf("idleSound")});
}

TEST_F(SoundSettingsTest, WithoutAManagerTheButtonsStillSwitchShowAndStore) {
  platform::Destroy(manager().object());
  Frames(1);
  ASSERT_EQ(SoundManager::Instance(), nullptr);

  Tap(kSoundButton);
  Tap(kMusicButton);
  ExpectPanel(false, false);
  ExpectStored(0, 0);

  Tap(kSoundButton);
  Tap(kMusicButton);
  ExpectPanel(true, true);
  ExpectStored(1, 1);
  // The sources went with the manager, so switching back on has nothing to play.
  EXPECT_TRUE(PlayingClips().empty());
}

}  // namespace
}  // namespace sound_test
