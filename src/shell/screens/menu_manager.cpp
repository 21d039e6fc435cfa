#include "shell/screens/menu_manager.h"

#include "platform/log/debug_log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace bistro {
namespace {

void SetOpen(platform::ScreenObject& panel, bool open) {
  if (Menu* menu = panel.GetComponent<Menu>()) menu->SetIsOpen(open);
}

}  // namespace

void MenuManager::OnStart() {
  for (const auto& disabled : disabledObjects) {
    if (disabled) disabled->SetActive(false);
  }
}

void MenuManager::ShowMenu(platform::ScreenObject* menu) {
  if (currentMenu) {
    currentMenu->SetIsOpen(false);
    currentMenu->object().SetActive(false);
  }
  currentMenu = menu ? menu->GetComponent<Menu>() : nullptr;
  if (!menu) return;
  menu->SetActive(true);
  SetOpen(*menu, true);
}

void MenuManager::CloseMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  SetOpen(*menu, false);
  menu->SetActive(false);
}

void MenuManager::ShowPopUpMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  pendingHides.Cancel(*this, *menu);
  menu->SetActive(true);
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
  if (menu) menu->SetActive(false);
}

void MenuManager::EnableObject(platform::ScreenObject* obj) {
  if (obj && !obj->activeSelf()) obj->SetActive(true);
}

void MenuManager::DisableObject(platform::ScreenObject* obj) {
  platform::DebugLog::Info("Disable Object");
  if (obj && obj->activeSelf()) obj->SetActive(false);
}

void MenuManager::WriteText(const std::string& path, const std::string& text) const {
  platform::ScreenObject* found = Below(path);
  if (auto* label = found ? found->GetComponent<platform::Text>() : nullptr) label->text = text;
}

void MenuManager::BindButton(const std::string& path, delegat action) {
  platform::ScreenObject* found = Below(path);
  auto* button = found ? found->GetComponent<platform::Button>() : nullptr;
  if (!button) return;
  button->onClick.RemoveAllCallbacks();
  if (action) button->onClick.AddCallback(std::move(action), this);
}

platform::AnimationController* MenuManager::ControllerAt(std::string_view path) const {
  platform::ScreenObject* found = Below(path);
  return found ? found->GetComponent<platform::AnimationController>() : nullptr;
}

}  // namespace bistro
