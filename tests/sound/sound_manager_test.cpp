/*
 * Exercises the running sound manager in the kitchen scene that the base fixture builds, through
 * operations called by name and taps on the settings panel. Each test starts with sound and music
 * on and the idle music already playing, so tests that look at the playing clips often stop that
 * music first. Results come from two views: the clips that play, muted ones included, and those
 * with a volume above zero.
 */
#include <string>
#include <vector>

#include "platform/device/screen_sleep.h"
#include "platform/log/debug_log.h"
#include "sound_test_support.h"

namespace sound_test {
namespace {

using bistro::SoundManager;

class SoundManagerTest : public SoundRunTest {
 protected:
  void Call(const std::string& operation) { CallOperation(manager(), operation); }
};

TEST_F(SoundManagerTest, AFirstStartHasEverythingOnStoresNothingAndKeepsTheScreenAwake) {
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_EQ(SoundManager::musicOn, 1);
  EXPECT_TRUE(NoneMuted());
  EXPECT_FALSE(prefs().HasKey("SoundOn"));
  EXPECT_FALSE(prefs().HasKey("MusicOn"));
  EXPECT_EQ(engine().screenSleep(), platform::ScreenSleep::NeverSleep);
  EXPECT_EQ(HeardClips(), Clips{ClipOf("idleSound")});  // by its own play-on-start
}

TEST_F(SoundManagerTest, TheManagerSurvivesSceneLoadsAndIsSoughtAgainOnceDestroyed) {
  SoundManager* first = SoundManager::Instance();
  // The new scene holds only a Floor object, so the manager found afterwards must be the one
  // carried over, and once it is destroyed nothing can take its place.
  engine().scenes().LoadScene("Elsewhere");
  Frames(1);
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_EQ(HeardClips(), Clips{ClipOf("idleSound")});

  platform::Destroy(first->object());
  Frames(1);
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, EachPlayOperationPlaysItsOwnSourceFromTheStartWhileSoundIsOn) {
  Call("Stop_IdleMusic");
  for (const auto& [operation, field] : kSwitchedPlays) {
    Call(operation);
    ASSERT_FALSE(PlayingClips().empty()) << operation;
    EXPECT_EQ(PlayingClips().back(), ClipOf(field)) << operation;
  }
  Call("Play_KnifeCut");  // again: the running knife is cut off and starts over
  EXPECT_EQ(PlayingClips().back(), ClipOf("knifeCut"));
  // One voice for each of the 21 table entries: a second knife voice laid over the first would
  // make 22, and idle music left running would add one as well.
  EXPECT_EQ(PlayingClips().size(), std::size(kSwitchedPlays));
}

TEST_F(SoundManagerTest, WithSoundOffNoPlayOperationStartsItsSource) {
  Tap("SettingsPanel/SoundButton");
  Call("Stop_IdleMusic");
  for (const auto& [operation, field] : kSwitchedPlays) {
    Call(operation);
    EXPECT_FALSE(Source(field).playing()) << operation;
  }
}

TEST_F(SoundManagerTest, ASoundWithoutItsSourceOrClipStaysSilentWithoutComplaint) {
  Call("Stop_IdleMusic");
  // Two different gaps: buySound loses its reference while its child object stays, and knifeCut
  // keeps its source but has an empty clip path.
  manager().buySound = nullptr;
  Source("knifeCut").clip.clear();
  platform::ScopedLogCapture log;
  Call("Play_BuySound");
  Call("Play_KnifeCut");
  EXPECT_TRUE(PlayingClips().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SoundManagerTest, AnEffectWithSoundOffIsSetAndStartedButNotHeard) {
  Tap("SettingsPanel/SoundButton");
  manager().PlayEffect({"sounds/timer_ding.wav"});
  Frames(1);
  const platform::SoundSource& effect = Source("effect");
  EXPECT_EQ(effect.clip, "sounds/timer_ding.wav");
  EXPECT_TRUE(effect.playing());
  EXPECT_TRUE(effect.muted);
  // The muted effect still counts as a playing voice, at volume 0.
  EXPECT_EQ(PlayingClips().back(), "sounds/timer_ding.wav");
  EXPECT_TRUE(HeardClips().empty());

  Call("StopEffect");
  EXPECT_FALSE(effect.playing());
}

TEST_F(SoundManagerTest, MutingCoversEverySourceOnTheChildrenAndSkipsAChildWithoutOne) {
  Call("MuteAllSounds");
  Frames(1);
  EXPECT_TRUE(AllMuted());
  EXPECT_TRUE(HeardClips().empty());
  EXPECT_EQ(PlayingClips(), Clips{ClipOf("idleSound")});  // muted, not stopped

  Call("UnmuteAllSounds");
  Frames(1);
  EXPECT_TRUE(NoneMuted());
  EXPECT_EQ(HeardClips(), Clips{ClipOf("idleSound")});
}

}  // namespace
}  // namespace sound_test
