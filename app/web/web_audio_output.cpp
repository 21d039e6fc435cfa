/*
 * Forwards each voice request to the page's Module.bistroAudio and keeps no state here: the number
 * Play returns is what Stop, SetVolume and IsPlaying hand back to name the same sound.
 */
#include "web_audio_output.h"

#include <emscripten.h>

namespace bistro {
namespace {

// UTF8ToString copies the name into a JavaScript string during the call, so the clip's buffer need
// not outlive it.
EM_JS(double, AudioPlay, (const char* clip, float volume, bool loop),
      { return Module.bistroAudio.play(UTF8ToString(clip), volume, loop); });
EM_JS(void, AudioStop, (double voice), { Module.bistroAudio.stop(voice); });
EM_JS(void, AudioSetVolume, (double voice, float volume),
      { Module.bistroAudio.setVolume(voice, volume); });
EM_JS(bool, AudioIsPlaying, (double voice), { return Module.bistroAudio.isPlaying(voice); });

}  // namespace

// Voice numbers cross as doubles: whole numbers far below 2^53 stay exact.
WebAudioOutput::VoiceId WebAudioOutput::Play(const std::string& clip, float volume, bool loop) {
  return static_cast<VoiceId>(AudioPlay(clip.c_str(), volume, loop));
}

void WebAudioOutput::Stop(VoiceId voice) {
  AudioStop(static_cast<double>(voice));
}

void WebAudioOutput::SetVolume(VoiceId voice, float volume) {
  AudioSetVolume(static_cast<double>(voice), volume);
}

bool WebAudioOutput::IsPlaying(VoiceId voice) const {
  return AudioIsPlaying(static_cast<double>(voice));
}

}  // namespace bistro
