/*
 * Registers MenuManager with the component system under the name "MenuManager": two fields, the
 * operations that scenes can call by name, and the object paths it requires. The strings are the
 * link to authored scenes, so renaming a C++ method leaves them working only while its string
 * stays the same.
 */
#include "platform/content/component_type.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

// Buttons and animation events of the authored scenes call these; the forms that take actions
// or two texts are for code.
const platform::ComponentType<MenuManager> kMenuManagerType("MenuManager", [](auto& type) {
  // The transition loads are registered in the forms that start the routine themselves; the forms
  // ending in C return a routine, which a caller would have to run.
  type.Field("currentMenu", &MenuManager::currentMenu)
      .Field("disabledObjects", &MenuManager::disabledObjects)
      .Operation("LoadScene", &MenuManager::LoadScene)
      .Operation("LoadSceneAsync", &MenuManager::LoadSceneAsync)
      .Operation("LoadSceneWithComingTransition", &MenuManager::LoadSceneWithComingTransition)
      .Operation("LoadSceneWithComingTransitionAndInterstitial",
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
      .Operation("Play_CashRegisterCloseSound", &MenuManager::Play_CashRegisterCloseSound);
  // Taking the paths from AllPaths ties this requirement to the constants the manager looks up: a
  // path added to that list is required here without another edit.
  for (const std::string& path : screen_contract::AllPaths()) type.RequiresPath(path);
});

}  // namespace bistro
