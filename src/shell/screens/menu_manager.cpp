#include "shell/screens/menu_manager.h"

#include "ads/ads_manager.h"
#include "cooking/last_run_leftovers.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace bistro {

// Buttons and animation events of the authored scenes call these; the forms that take actions
// or two texts are for code.
const platform::ComponentType<MenuManager> kMenuManagerType("MenuManager", [](auto& type) {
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
  for (const std::string& path : screen_contract::AllPaths()) type.RequiresPath(path);
});

namespace {

void SetOpen(platform::ScreenObject& panel, bool open) {
  if (Menu* menu = panel.Find<Menu>()) menu->SetIsOpen(open);
}

}  // namespace

void MenuManager::OnStart() {
  AdsManager::videoUnrewarded->AddCallback([this] { ShowNoRewardMessage(); }, this);
  for (const auto& disabled : disabledObjects) {
    if (disabled) disabled->SetActiveFlag(false);
  }
  const bool home = platform::Engine::Current().scenes().activeSceneName() == "HomeScene";
  if (home) ApplyRateStartRules();
  ListenToSaves(home);
  StartRoutine(OfferWhatTheLastRunLeft(this));
}

void MenuManager::ShowMenu(platform::ScreenObject* menu) {
  if (currentMenu) {
    currentMenu->SetIsOpen(false);
    currentMenu->object().SetActiveFlag(false);
  }
  currentMenu = menu ? menu->Find<Menu>() : nullptr;
  if (!menu) return;
  menu->SetActiveFlag(true);
  SetOpen(*menu, true);
}

void MenuManager::CloseMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  SetOpen(*menu, false);
  menu->SetActiveFlag(false);
}

void MenuManager::ShowPopUpMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  pendingHides.Cancel(*this, *menu);
  menu->SetActiveFlag(true);
  SetOpen(*menu, true);
}

void MenuManager::ClosePopUpMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  const platform::RoutineId hide = StartRoutine(HidePopUp(menu));
  pendingHides.Add(*this, *menu, hide);
}

platform::Routine MenuManager::HidePopUp(platform::Ref<platform::ScreenObject> menu) {
  if (menu) SetOpen(*menu, false);
  co_await platform::WaitSeconds(kPopUpHideDelay);
  if (menu) menu->SetActiveFlag(false);
}

void MenuManager::EnableObject(platform::ScreenObject* obj) {
  if (obj && !obj->activeFlag()) obj->SetActiveFlag(true);
}

void MenuManager::DisableObject(platform::ScreenObject* obj) {
  platform::DebugLog::Info("Disable Object");
  if (obj && obj->activeFlag()) obj->SetActiveFlag(false);
}

void MenuManager::WriteText(const std::string& path, const std::string& text) const {
  platform::ScreenObject* found = Below(path);
  if (auto* label = found ? found->Find<platform::Text>() : nullptr) label->text = text;
}

void MenuManager::BindButton(const std::string& path, delegat action) {
  platform::ScreenObject* found = Below(path);
  auto* button = found ? found->Find<platform::Button>() : nullptr;
  if (!button) return;
  button->onClick.RemoveAllCallbacks();
  if (action) button->onClick.AddCallback(std::move(action), this);
}

platform::AnimationController* MenuManager::ControllerAt(std::string_view path) const {
  platform::ScreenObject* found = Below(path);
  return found ? found->Find<platform::AnimationController>() : nullptr;
}

}  // namespace bistro
