/*
 * Opens and closes panels by pairing the object's active flag with its Menu's open state.
 */
#include "shell/screens/pop_ups.h"

#include "shell/screens/menu_manager.h"

namespace bistro {

namespace {

void SetOpen(platform::ScreenObject& panel, bool open) {
  if (Menu* menu = panel.Find<Menu>()) menu->SetIsOpen(open);
}

}  // namespace

void PopUps::ShowMenu(platform::ScreenObject* menu) {
  // The old menu goes first, even when the new one is null; then no menu is current.
  if (currentMenu_) {
    currentMenu_->SetIsOpen(false);
    currentMenu_->object().SetActiveFlag(false);
  }
  currentMenu_ = menu ? menu->Find<Menu>() : nullptr;
  if (!menu) return;
  menu->SetActiveFlag(true);
  SetOpen(*menu, true);
}

void PopUps::CloseMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  SetOpen(*menu, false);
  menu->SetActiveFlag(false);
}

void PopUps::ShowPopUpMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  // A popup closed at 0 s and reopened at 0.5 s would otherwise vanish at 1.3 s.
  pendingHides_.Cancel(owner_, *menu);
  menu->SetActiveFlag(true);
  SetOpen(*menu, true);
}

void PopUps::ClosePopUpMenu(platform::ScreenObject* menu) {
  if (!menu) return;
  const platform::RoutineId hide = owner_.StartRoutine(HidePopUp(menu));
  pendingHides_.Add(owner_, *menu, hide);
}

platform::Routine PopUps::HidePopUp(platform::Ref<platform::ScreenObject> menu) {
  if (menu) SetOpen(*menu, false);
  co_await platform::WaitSeconds(MenuManager::kPopUpHideDelay);
  // Checked again because the popup may have been destroyed during the wait.
  if (menu) menu->SetActiveFlag(false);
}

}  // namespace bistro
