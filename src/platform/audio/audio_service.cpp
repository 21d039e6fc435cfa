/*
 * Fetches the audio service that belongs to the current run.
 */
#include "platform/audio/audio_service.h"

namespace platform {

AudioService& AudioService::Current() {
  return GameRun::Current().Service<AudioService>();
}

}  // namespace platform
