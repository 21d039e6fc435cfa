/*
 * Plays clips through the silent output and compares what the source reports with the voices the
 * output holds. The fixture loads a scene with one source, and the tests change its public fields,
 * call Play or Stop and let time pass. The source and its output are checked side by side, so a
 * voice left behind or lost shows up.
 */
#include "platform/audio/sound_source.h"

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/audio/audio_service.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace {

using platform::SilentAudioOutput;
using platform::SoundSource;

/// A fresh run with one sound source, "Knife", playing through the run's silent output, which
/// knows the knife clip lasts half a second.
class SoundSourceTest : public testing_support::EngineTest {
 protected:
  static constexpr const char* kKnife = "sounds/knife.wav";

  // The base fixture is constructed first, so the run's output exists when `silent` is bound to
  // it. Casting to a reference throws if the output is of another type.
  SoundSourceTest()
      : silent(dynamic_cast<SilentAudioOutput&>(platform::AudioService::Current().output())) {
    silent.SetClipLength(kKnife, 0.5);
    platform::Scene& scene = LoadScene("Kitchen", [](platform::Scene& s) {
      auto& knife = s.CreateRoot("Knife").Add<SoundSource>();
      knife.clip = kKnife;
      knife.volume = 0.8f;
    });
    source = scene.FindRoot("Knife")->Find<SoundSource>();
  }

  /// The volumes of the voices playing now.
  std::vector<float> PlayingVolumes() const {
    std::vector<float> volumes;
    for (const auto& voice : silent.PlayingVoices()) volumes.push_back(voice.volume);
    return volumes;
  }

  SilentAudioOutput& silent;
  SoundSource* source = nullptr;
};

TEST_F(SoundSourceTest, APlayedClipSoundsUntilItEndsOrIsStopped) {
  source->Play();
  EXPECT_TRUE(source->playing());
  EXPECT_EQ(PlayingVolumes(), std::vector<float>{0.8f});
  RunFor(0.6);
  EXPECT_FALSE(source->playing());
  EXPECT_TRUE(silent.PlayingVoices().empty());

  source->Play();
  // The restart comes at 0.3 s. After 0.3 s more the first voice would have passed its 0.5 s, but
  // the second has 0.2 s left, so exactly one voice remains.
  RunFor(0.3);
  source->Play();  // from the start again: the first voice is cut off
  RunFor(0.3);
  EXPECT_TRUE(source->playing());
  EXPECT_EQ(silent.PlayingVoices().size(), 1u);

  source->Stop();
  EXPECT_FALSE(source->playing());
  EXPECT_TRUE(silent.PlayingVoices().empty());
}

TEST_F(SoundSourceTest, ALoopingClipPlaysOnAndAClipOfUnknownLengthLastsTheNominalTime) {
  source->loop = true;
  source->Play();
  RunFor(3);
  EXPECT_TRUE(source->playing());

  source->loop = false;
  source->clip = "sounds/unknown.wav";
  source->Play();
  // Checked 0.1 s before and 0.1 s after the nominal length, as no length was set for this clip.
  RunFor(SilentAudioOutput::kNominalClipSeconds - 0.1);
  EXPECT_TRUE(source->playing());
  RunFor(0.2);
  EXPECT_FALSE(source->playing());
}

TEST_F(SoundSourceTest, MutingSilencesThePlayingClipWithoutStoppingIt) {
  source->loop = true;
  source->muted = true;
  // Playing while muted still starts a voice, at volume 0, so the list holds one entry and is not
  // empty.
  source->Play();
  EXPECT_EQ(PlayingVolumes(), std::vector<float>{0});

  source->muted = false;
  // `muted` is a plain field, so the playing voice follows it only when a frame runs.
  Frames(1);
  EXPECT_EQ(PlayingVolumes(), std::vector<float>{0.8f});
  source->muted = true;
  Frames(1);
  EXPECT_EQ(PlayingVolumes(), std::vector<float>{0});
  EXPECT_TRUE(source->playing());
}

TEST_F(SoundSourceTest, AnInactiveSourceStopsAndPlaysNothing) {
  source->loop = true;
  source->Play();
  // The voice ends at once, with no frame in between.
  source->object().SetActiveFlag(false);
  EXPECT_TRUE(silent.PlayingVoices().empty());

  platform::ScopedLogCapture log;
  source->Play();
  EXPECT_TRUE(silent.PlayingVoices().empty());
  EXPECT_TRUE(log.Contains("cannot play", platform::LogLevel::Warning));
}

}  // namespace
