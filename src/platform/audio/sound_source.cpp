/*
 * Holds at most one voice on the current AudioService output, as the id in voice_, where 0 means
 * none. Play starts a voice, OnUpdate passes on changes of volume, and Stop, which OnDeactivated
 * also calls, ends it. The id stays set when a clip ends by itself, so playing() has to ask the
 * output.
 */
#include "platform/audio/sound_source.h"

#include <algorithm>

#include "platform/audio/audio_service.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace platform {

const ComponentType<SoundSource> kSoundSourceType("SoundSource", [](auto& type) {
  type.template Property<SoundRef>("clip",
                                   [](SoundSource& s, const SoundRef& clip) { s.clip = clip.path; })
      .Field("volume", &SoundSource::volume)
      .Field("muted", &SoundSource::muted)
      .Field("loop", &SoundSource::loop)
      .Field("playOnStart", &SoundSource::playOnStart)
      .Operation("Play", &SoundSource::Play)
      .Operation("Stop", &SoundSource::Stop);
});

void SoundSource::OnCreate() {
  voice_ = 0;  // a copy does not share the original's voice
}

void SoundSource::OnStart() {
  if (playOnStart) Play();
}

void SoundSource::OnUpdate() {
  // Both sides are clamped values, so moving volume from 1.5 to 2 sends nothing: each is heard as
  // 1.
  if (!voice_ || heardVolume() == sentVolume_) return;
  sentVolume_ = heardVolume();
  AudioService::Current().output().SetVolume(voice_, sentVolume_);
}

void SoundSource::OnDeactivated() {
  Stop();
}

void SoundSource::Play() {
  if (!IsActiveAndEnabled() || clip.empty()) {
    DebugLog::Warning("sound source on \"" + object().name() + "\" cannot play \"" + clip +
                      "\": it is inactive or has no clip");
    return;
  }
  // The old voice must be stopped while voice_ still holds its id; once overwritten, it could no
  // longer be reached.
  Stop();
  sentVolume_ = heardVolume();
  voice_ = AudioService::Current().output().Play(clip, sentVolume_, loop);
}

void SoundSource::Stop() {
  if (!voice_) return;
  AudioService::Current().output().Stop(voice_);
  voice_ = 0;
}

bool SoundSource::playing() const {
  return voice_ && AudioService::Current().output().IsPlaying(voice_);
}

float SoundSource::heardVolume() const {
  return muted ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace platform
