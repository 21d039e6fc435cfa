#include "sound/sound_settings.h"

#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "sound/sound_manager.h"
#include "sound/sound_switches.h"

namespace bistro {
namespace {

const platform::ComponentType<SoundSettings> kSoundSettingsType("SoundSettings", [](auto& type) {
  type.Operation("InitialiseSoundSettings", &SoundSettings::InitialiseSoundSettings)
      .Operation("SoundOnOff", &SoundSettings::SoundOnOff)
      .Operation("MusicOnOff", &SoundSettings::MusicOnOff)
      .RequiresPath("SoundOn")
      .RequiresPath("SoundOff");
});

void SetImageEnabled(platform::Image* image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

}  // namespace

// The music mark is shown here too: a player who turned music off in an earlier run sees it
// off, rather than the authored look of music on.
void SoundSettings::InitialiseSoundSettings() {
  LoadSoundSwitches();
  if (SoundManager::soundOn == 0) {
    ShowSound();
    if (SoundManager* manager = SoundManager::Instance()) manager->MuteAllSounds();
  }
  if (SoundManager::musicOn == 0) ShowMusic();
}

void SoundSettings::SoundOnOff() {
  SoundManager* manager = SoundManager::Instance();
  if (SoundManager::soundOn == 1) {
    SoundManager::soundOn = 0;
    ShowSound();
    if (manager) manager->MuteAllSounds();
  } else {
    if (manager) manager->UnmuteAllSounds();
    SoundManager::soundOn = 1;
    if (manager) manager->Play_ButtonClick();
    ShowSound();
  }
  StoreSoundSwitches();
}

// The stop comes while music still reads on and the start after it reads on again, since the
// manager obeys the switch.
void SoundSettings::MusicOnOff() {
  SoundManager* manager = SoundManager::Instance();
  if (SoundManager::musicOn == 1) {
    if (manager) manager->Stop_IdleMusic();
    SoundManager::musicOn = 0;
  } else {
    SoundManager::musicOn = 1;
    if (manager) manager->Play_IdleMusic();
  }
  ShowMusic();
  StoreSoundSwitches();
}

void SoundSettings::ShowSound() const {
  const bool on = SoundManager::soundOn == 1;
  SetImageEnabled(ChildImage("SoundOn"), on);
  SetImageEnabled(ChildImage("SoundOff"), !on);
}

void SoundSettings::ShowMusic() {
  platform::ScreenObject* mark = platform::Engine::Current().scenes().FindObject("MusicOnOff");
  SetImageEnabled(mark ? mark->Find<platform::Image>() : nullptr, SoundManager::musicOn == 0);
}

platform::Image* SoundSettings::ChildImage(std::string_view name) const {
  platform::ScreenObject* child = object().FindChild(name);
  return child ? child->Find<platform::Image>() : nullptr;
}

}  // namespace bistro
