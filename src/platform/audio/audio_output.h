#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What the platform asks of a sound backend: voices that play a clip once or in a loop.
/// The window implements it with SDL2_mixer; headless runs use SilentAudioOutput.
class AudioOutput {
 public:
  using VoiceId = std::uint64_t;

  virtual ~AudioOutput() = default;
  /// Starts the clip (a content path) from its beginning on a new voice at `volume` (0..1).
  /// Returns the voice, or 0 when the clip cannot be played.
  virtual VoiceId Play(const std::string& clip, float volume, bool loop) = 0;
  /// Silences the voice for good. Unknown or finished voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// True until the voice is stopped or, when it does not loop, its clip has played through.
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace platform
