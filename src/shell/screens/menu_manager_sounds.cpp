/*
 * Forwards the menu's sound operations to the SoundManager, where the switches are checked.
 */
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace bistro {
namespace {

// Takes the method as a member pointer so that the test for an absent manager stands in one place;
// without a manager nothing plays.
void PlayOnSoundManager(void (SoundManager::*play)()) {
  if (SoundManager* sound = SoundManager::Instance()) (sound->*play)();
}

}  // namespace

void MenuManager::Play_ButtonClick() {
  PlayOnSoundManager(&SoundManager::Play_ButtonClick);
}

void MenuManager::PlayButtonClick() {
  PlayOnSoundManager(&SoundManager::Play_ButtonClick);
}

void MenuManager::PlayButtonClick2() {
  PlayOnSoundManager(&SoundManager::Play_ButtonClick2);
}

void MenuManager::PlayButtonClick3() {
  PlayOnSoundManager(&SoundManager::Play_ButtonClick3);
}

void MenuManager::Play_CashRegisterCloseSound() {
  PlayOnSoundManager(&SoundManager::Play_CashRegisterSound);
}

}  // namespace bistro
