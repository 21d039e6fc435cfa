// The content's sound clips through the window's mixer: every clip of content/sounds plays,
// and each sounds from its start, without the encoder's lead-in of silence in front of it
// (which would make a click late and put a gap in every loop).
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sdl_mixer_audio_output.h"
#include "platform/content/content_library.h"
#include "platform/log/debug_log.h"

namespace {

// Louder than this (of full scale) counts as sound rather than the silence before it.
constexpr int kAudibleSample = 300;
constexpr double kLongestLeadInSeconds = 0.01;

std::vector<std::string> ContentClips() {
  std::vector<std::string> clips;
  const auto folder = platform::ContentLibrary::Folder().root() / "sounds";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    clips.push_back("sounds/" + entry.path().filename().string());
  }
  return clips;
}

class ContentSoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // mixes without a sound card
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(audio_->Open(error)) << error;
    clips_ = ContentClips();
    ASSERT_FALSE(clips_.empty());
  }
  void TearDown() override {
    audio_.reset();
    SDL_Quit();
  }

  // Seconds from the decoded clip's start to its first audible sample.
  static double LeadInSeconds(const std::string& clip) {
    const auto file = platform::ContentLibrary::Folder().Resolve(clip);
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file->c_str()),
                                                           Mix_FreeChunk);
    if (!chunk) return -1;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const Uint32 count = chunk->alen / static_cast<Uint32>(sizeof(Sint16));
    Uint32 first = 0;
    while (first < count && std::abs(samples[first]) < kAudibleSample) ++first;
    return static_cast<double>(first / channels) / rate;
  }

  std::unique_ptr<bistro::SdlMixerAudioOutput> audio_ =
      std::make_unique<bistro::SdlMixerAudioOutput>();
  std::vector<std::string> clips_;
};

TEST_F(ContentSoundsTest, EveryClipPlays) {
  platform::ScopedLogCapture log;
  for (const std::string& clip : clips_) {
    EXPECT_NE(audio_->Play(clip, 1.0f, false), 0u) << clip;
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;
}

TEST_F(ContentSoundsTest, EveryClipSoundsFromItsStart) {
  ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);
  for (const std::string& clip : clips_) {
    const double leadIn = LeadInSeconds(clip);
    EXPECT_GE(leadIn, 0) << clip << " does not decode: " << Mix_GetError();
    EXPECT_LE(leadIn, kLongestLeadInSeconds) << clip;
  }
}

}  // namespace
