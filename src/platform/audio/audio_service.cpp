#include "platform/audio/audio_service.h"

namespace platform {

AudioService& AudioService::Current() {
  return Engine::Current().Service<AudioService>();
}

}  // namespace platform
