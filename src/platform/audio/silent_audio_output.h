#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform {

/// An output that plays nothing aloud but keeps time like one, for headless runs and tests.
/// A voice that does not loop finishes once its clip's length has passed in game time; clips
/// whose length it has not been told last kNominalClipSeconds.
class SilentAudioOutput : public AudioOutput {
 public:
  static constexpr double kNominalClipSeconds = 1.0;

  struct Voice {
    VoiceId id = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
    double startedAt = 0;
  };

  /// `now` gives the time in seconds; by default the running game's time.
  explicit SilentAudioOutput(std::function<double()> now = {});

  /// Tells the output how long a clip lasts.
  void SetClipLength(const std::string& clip, double seconds);

  VoiceId Play(const std::string& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

  /// The voices playing now, oldest first; a player would hear those with a volume above 0.
  std::vector<Voice> PlayingVoices() const;

 private:
  bool Finished(const Voice& voice) const;
  double ClipLength(const std::string& clip) const;

  std::function<double()> now_;
  std::map<std::string, double> clipLengths_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
};

}  // namespace platform
