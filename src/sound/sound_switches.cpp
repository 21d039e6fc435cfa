/*
 * Moves the sound and music switches between two stored integers, each 1 by default, and
 * SoundManager's static switches.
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

void ApplyStoredSoundSwitches() {
  // Taken before the switches are overwritten, because stopping and starting the idle music both
  // depend on which way the switch turned.
  const int musicWas = SoundManager::musicOn;
  const int soundOn = kStoredSoundOn.Read();
  // Without a stored "SoundOn" the stored "MusicOn" is ignored, so a lone music value of 0 still
  // gives 1.
  const int musicOn = kStoredSoundOn.Stored() ? kStoredMusicOn.Read() : 1;
  SoundManager* manager = SoundManager::Instance();
  // The manager obeys the switch: the music stops while it still reads on.
  if (manager && musicWas == 1 && musicOn == 0) manager->Stop_IdleMusic();
  SoundManager::soundOn = soundOn;
  SoundManager::musicOn = musicOn;
  if (!manager) return;
  if (soundOn == 0) {
    manager->MuteAllSounds();
  } else {
    manager->UnmuteAllSounds();
  }
  if (musicWas == 0 && musicOn == 1) manager->Play_IdleMusic();
}

void StoreSoundSwitches() {
  kStoredSoundOn.Write(SoundManager::soundOn);
  kStoredMusicOn.Write(SoundManager::musicOn);
}

}  // namespace bistro
