#pragma once

#include <string>

#include "platform/audio/audio_output.h"
#include "platform/core/component.h"

namespace platform {

/// Plays one clip through the run's AudioService. The authored fields may change at any time:
/// the playing voice follows `volume` and `muted` in the source's next update step; `clip` and
/// `loop` apply from the next Play. Disabling the source, deactivating its object or
/// destroying it stops the clip.
class SoundSource : public ComponentOf<SoundSource> {
 public:
  /// A content path ("sounds/knife.mp3"); empty plays nothing.
  std::string clip;
  /// 0..1.
  float volume = 1;
  /// Keeps playing without being heard, so unmuting brings the sound back where it is.
  bool muted = false;
  bool loop = false;
  /// Play when the source starts.
  bool playOnStart = false;

  /// Plays the clip from its beginning, cutting off what the source was playing. A source that
  /// is not active and enabled, or has no clip, plays nothing (logged as a warning).
  void Play();
  /// Stops the clip; harmless when nothing plays.
  void Stop();
  /// True from Play until Stop or, for a clip that does not loop, until it has played through.
  bool playing() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDeactivated() override;

 private:
  float heardVolume() const;

  AudioOutput::VoiceId voice_ = 0;
  float sentVolume_ = 0;
};

}  // namespace platform
