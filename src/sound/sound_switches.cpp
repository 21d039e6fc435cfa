#include "sound/sound_switches.h"

#include "data/progress.h"
#include "sound/sound_manager.h"

namespace bistro {
namespace {

constexpr const char* kSoundOnKey = "SoundOn";
constexpr const char* kMusicOnKey = "MusicOn";

}  // namespace

void LoadSoundSwitches() {
  if (!Progress().HasKey(kSoundOnKey)) return;
  SoundManager::musicOn = Progress().GetInt(kMusicOnKey, 1);
  SoundManager::soundOn = Progress().GetInt(kSoundOnKey, 1);
}

void StoreSoundSwitches() {
  Progress().SetInt(kSoundOnKey, SoundManager::soundOn);
  WriteProgress(kMusicOnKey, SoundManager::musicOn);  // the one save carries both keys
}

}  // namespace bistro
