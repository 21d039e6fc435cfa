#pragma once

#include "platform/audio/audio_output.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/run/game_run.h"

namespace platform {

/// The sound output of one run. The window sets its own before the first scene loads; until
/// then, and in headless runs, a silent output keeps time.
class AudioService : public RunService {
 public:
  /// Made by the run on first use.
  explicit AudioService(GameRun&) {}

  /// The running game's service, made on first use.
  static AudioService& Current();

  /// Plays the run's sounds through `output`; nullptr goes back to the silent output. The
  /// caller keeps ownership and the output must outlive the run. Voices already started stay
  /// on the output that started them.
  void SetOutput(AudioOutput* output) { output_ = output; }
  /// Where sound sources play now; valid until the output is replaced.
  AudioOutput& output() { return output_ ? *output_ : silent_; }

 private:
  SilentAudioOutput silent_;
  AudioOutput* output_ = nullptr;
};

}  // namespace platform
