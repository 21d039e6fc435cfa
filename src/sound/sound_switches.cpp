/*
 * Carries SoundManager's two static switches to and from stored integers, so that a choice
 * outlasts the run.
 */
#include "sound/sound_switches.h"

#include "platform/prefs/stored_value.h"
#include "sound/sound_manager.h"

namespace bistro {
namespace {

const platform::StoredInt kStoredSoundOn("SoundOn", 1);
const platform::StoredInt kStoredMusicOn("MusicOn", 1);

}  // namespace

void LoadSoundSwitches() {
  if (!kStoredSoundOn.Stored()) return;
  SoundManager::musicOn = kStoredMusicOn.Read();
  SoundManager::soundOn = kStoredSoundOn.Read();
}

// A load ignores "MusicOn" while "SoundOn" is not stored, so both go out together.
void StoreSoundSwitches() {
  kStoredSoundOn.Write(SoundManager::soundOn);
  kStoredMusicOn.Write(SoundManager::musicOn);
}

}  // namespace bistro
