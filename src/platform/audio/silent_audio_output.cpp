/*
 * Keeps a table of voices with their start times and produces no sound. Whether a voice still
 * plays is worked out on demand from the clock and the clip's length, so no update call is needed.
 */
#include "platform/audio/silent_audio_output.h"

#include <utility>

#include "platform/run/game_run.h"

namespace platform {
namespace {

double GameTime() {
  // Without a run the clock reads 0 instead of asking for a current run.
  return GameRun::Exists() ? GameRun::Current().clock().time() : 0;
}

}  // namespace

SilentAudioOutput::SilentAudioOutput(std::function<double()> now)
    : now_(now ? std::move(now) : GameTime) {}

void SilentAudioOutput::SetClipLength(const std::string& clip, double seconds) {
  clipLengths_[clip] = seconds;
}

AudioOutput::VoiceId SilentAudioOutput::Play(const std::string& clip, float volume, bool loop) {
  // Finished voices stay in the table until the next Play, which keeps it from growing without
  // bound.
  std::erase_if(voices_, [this](const auto& entry) { return Finished(entry.second); });
  const VoiceId id = nextVoice_++;
  voices_[id] = Voice{id, clip, volume, loop, now_()};
  return id;
}

void SilentAudioOutput::Stop(VoiceId voice) {
  voices_.erase(voice);
}

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioOutput::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !Finished(it->second);
}

std::vector<SilentAudioOutput::Voice> SilentAudioOutput::PlayingVoices() const {
  std::vector<Voice> playing;
  for (const auto& [id, voice] : voices_) {
    if (!Finished(voice)) playing.push_back(voice);
  }
  return playing;
}

bool SilentAudioOutput::Finished(const Voice& voice) const {
  // Looping voices last until Stop. A 2 second clip started at 10 has finished when the clock
  // reads 12.
  return !voice.loop && now_() - voice.startedAt >= ClipLength(voice.clip);
}

double SilentAudioOutput::ClipLength(const std::string& clip) const {
  auto it = clipLengths_.find(clip);
  // Looked up on each query, so SetClipLength also affects voices already playing.
  return it == clipLengths_.end() ? kNominalClipSeconds : it->second;
}

}  // namespace platform
