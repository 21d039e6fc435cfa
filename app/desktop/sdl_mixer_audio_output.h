#pragma once

// The window's sound, through SDL2_mixer.
// Supports:
//  - The content's MP3 clips (any file Mix_LoadWAV reads) named by content path, read from the
//    content folder once and kept for the run; a clip that cannot be read plays nothing, with
//    one warning.
//  - One mixer channel per voice; more channels are allocated when every one is busy.
//  - Looping voices, a volume per voice (0..1), finished voices seen by polling the channel.
//  - No audio device: Open fails with the reason and the window keeps the silent output.
// Not supported: streamed music, panning, pitch, pausing a voice.
// Main thread only; call Open once SDL's audio subsystem is up.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace bistro {

class SdlMixerAudioOutput : public platform::AudioOutput {
 public:
  SdlMixerAudioOutput() = default;
  /// Halts every voice, frees the clips and closes the device.
  ~SdlMixerAudioOutput() override;
  SdlMixerAudioOutput(const SdlMixerAudioOutput&) = delete;
  SdlMixerAudioOutput& operator=(const SdlMixerAudioOutput&) = delete;

  /// Opens the default audio device; false with the reason in `error` when there is none.
  bool Open(std::string& error);

  VoiceId Play(const std::string& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

  Mix_Chunk* Clip(const std::string& clip);
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;

  bool open_ = false;
  std::map<std::string, Chunk> clips_;  // a null chunk: the clip could not be read
  std::map<VoiceId, int> channelOfVoice_;
  std::vector<VoiceId> voiceOnChannel_;
  VoiceId nextVoice_ = 1;
};

}  // namespace bistro
