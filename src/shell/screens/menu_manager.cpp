/*
 * Registers the screen manager with the authored scenes, sets its parts going at start and carries
 * out the calls that need little work. The transition loads are handed to SceneChanges and run as
 * routines of the manager, while switching objects, logging a message, opening the policy link and
 * playing button sounds are done here.
 */
#include "shell/screens/menu_manager.h"

#include "ads/ads_manager.h"
#include "cooking/last_run_leftovers.h"
#include "platform/content/component_type.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "sound/sound_manager.h"

namespace bistro {

// Buttons and animation events of the authored scenes call these; the forms that take actions
// or two texts are for code.
const platform::ComponentType<MenuManager> kMenuManagerType("MenuManager", [](auto& type) {
  // Each string is the name the authored scenes use, so it has to stay the same even if the method
  // behind it is renamed. The four operations that take a scene name are registered with
  // SceneOperation, the others with Operation.
  type.Field("currentMenu", &MenuManager::currentMenu)
      .Field("disabledObjects", &MenuManager::disabledObjects)
      .SceneOperation("LoadScene", &MenuManager::LoadScene)
      .SceneOperation("LoadSceneAsync", &MenuManager::LoadSceneAsync)
      .SceneOperation("LoadSceneWithComingTransition", &MenuManager::LoadSceneWithComingTransition)
      .SceneOperation("LoadSceneWithComingTransitionAndInterstitial",
                      &MenuManager::LoadSceneWithComingTransitionAndInterstitial)
      .Operation("StartLoading", &MenuManager::StartLoading)
      .Operation("ShowTransition", &MenuManager::ShowTransition)
      .Operation("BlackTransition", &MenuManager::BlackTransition)
      .Operation("ShowMenu", &MenuManager::ShowMenu)
      .Operation("CloseMenu", &MenuManager::CloseMenu)
      .Operation("ShowPopUpMenu", &MenuManager::ShowPopUpMenu)
      .Operation("ClosePopUpMenu", &MenuManager::ClosePopUpMenu)
      .Operation("EnableObject", &MenuManager::EnableObject)
      .Operation("DisableObject", &MenuManager::DisableObject)
      .Operation("ShowMessage", &MenuManager::ShowMessage)
      .Operation("ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText)
      .Operation("ShowVideoNotReadyPopUp", &MenuManager::ShowVideoNotReadyPopUp)
      .Operation("WatchVideoForCoins", &MenuManager::WatchVideoForCoins)
      .Operation("OpenPPLink", &MenuManager::OpenPPLink)
      .Operation("Play_ButtonClick", &MenuManager::Play_ButtonClick)
      .Operation("PlayButtonClick", &MenuManager::PlayButtonClick)
      .Operation("PlayButtonClick2", &MenuManager::PlayButtonClick2)
      .Operation("PlayButtonClick3", &MenuManager::PlayButtonClick3)
      .Operation("Play_CashRegisterCloseSound", &MenuManager::Play_CashRegisterCloseSound)
      .Operation("RateNoThanks", &MenuManager::RateNoThanks);
  // Every path of the screen contract is declared as required, so a path added there is covered
  // here without another edit.
  for (const std::string& path : screen_contract::AllPaths()) type.RequiresPath(path);
});

namespace {

// Takes the sound as a pointer to a member function, so the check for a missing sound manager
// stands in one place for all the button sounds.
void PlayOnSoundManager(void (SoundManager::*play)()) {
  if (SoundManager* sound = SoundManager::Instance()) (sound->*play)();
}

}  // namespace

// From its start the manager tells the player on this screen of videos that paid nothing and
// of saves that fail.
void MenuManager::OnStart() {
  videoOffers_.Listen();
  // Runs before the rate rules, because a prompt they opened first would be switched off again if
  // it were in this list.
  for (const auto& disabled : disabledObjects) {
    if (disabled) disabled->SetActiveFlag(false);
  }
  // Looked up once and used twice: the rate rules apply on the home scene only, while the save
  // notices listen on every screen and are just told whether this is home.
  const bool home = platform::Engine::Current().scenes().activeSceneName() == "HomeScene";
  if (home) rateStartRules_.Apply();
  saveNotices_.ListenToSaves(home);
  StartRoutine(OfferWhatTheLastRunLeft(this));
}

void MenuManager::LoadSceneWithComingTransition(const std::string& sceneName) {
  StartRoutine(LoadSceneWithComingTransitionC(sceneName));
}

void MenuManager::LoadSceneWithComingTransitionAndInterstitial(const std::string& sceneName) {
  StartRoutine(LoadSceneWithComingTransitionAndInterstitialC(sceneName));
}

// Takes the name by value and moves it into the routine, which still needs it after the caller's
// string may be gone.
platform::Routine MenuManager::LoadSceneWithComingTransitionC(std::string sceneName) {
  return sceneChanges_.TransitionLoad(std::move(sceneName), SceneChanges::Interstitial::None);
}

platform::Routine MenuManager::LoadSceneWithComingTransitionAndInterstitialC(
    std::string sceneName) {
  return sceneChanges_.TransitionLoad(std::move(sceneName), SceneChanges::Interstitial::Shown);
}

// Acts only if the object's own flag is off, so a repeated press makes no second SetActiveFlag
// call; null is ignored.
void MenuManager::EnableObject(platform::ScreenObject* obj) {
  if (obj && !obj->activeFlag()) obj->SetActiveFlag(true);
}

void MenuManager::DisableObject(platform::ScreenObject* obj) {
  platform::DebugLog::Info("Disable Object");
  if (obj && obj->activeFlag()) obj->SetActiveFlag(false);
}

void MenuManager::ShowMessage(const std::string& message) {
  platform::DebugLog::Info(message);
}

// The address is a field of the ads manager, so without one the press does nothing.
void MenuManager::OpenPPLink() {
  if (AdsManager* ads = AdsManager::Instance()) {
    platform::GameRun::Current().urlOpener().Open(ads->privacyPolicyLink);
  }
}

void MenuManager::Play_ButtonClick() {
  PlayOnSoundManager(&SoundManager::Play_ButtonClick);
}

// Plays the same sound as Play_ButtonClick; both names are registered, and a scene may call
// either.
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
