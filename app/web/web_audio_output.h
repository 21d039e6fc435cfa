#pragma once

#include "platform/audio/audio_output.h"

namespace bistro {

/// The page's sound, through the browser's Web Audio (page/web_audio.js plays it): the
/// content's MP3 clips, decoded once from the module's files, looping or not, a volume per
/// voice. Browsers start audio only after a touch or a click: voices started before that are
/// silent but keep time like the desktop's, each finishing once its clip's length has passed.
/// Not supported: streamed music, panning, pitch, pausing a voice.
class WebAudioOutput : public platform::AudioOutput {
 public:
  VoiceId Play(const std::string& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
};

}  // namespace bistro
