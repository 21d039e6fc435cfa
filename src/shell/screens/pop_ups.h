#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/screen_object.h"
#include "shell/screens/menu.h"
#include "shell/screens/pending_hides.h"

namespace bistro {

/// The screen manager's full-screen menus and animated popups, opened and closed through the
/// Menu on each panel; a missing panel is ignored. Only one full-screen menu is open at a time.
class PopUps {
 public:
  /// `owner` is the screen manager, whose routines hide the popups; `currentMenu` is its record
  /// of the full-screen menu that is open.
  PopUps(platform::Component& owner, platform::Ref<Menu>& currentMenu)
      : owner_(owner), currentMenu_(currentMenu) {}
  PopUps(const PopUps&) = delete;
  PopUps& operator=(const PopUps&) = delete;

  /// Closes and deactivates the current menu, then opens `menu` and makes it the current one.
  void ShowMenu(platform::ScreenObject* menu);
  /// Closes and deactivates `menu` at once; the current menu stays recorded.
  void CloseMenu(platform::ScreenObject* menu);
  /// Activates and opens the popup; a hide still waiting for it is cancelled.
  void ShowPopUpMenu(platform::ScreenObject* menu);
  /// Closes the popup and deactivates it MenuManager::kPopUpHideDelay later.
  void ClosePopUpMenu(platform::ScreenObject* menu);

 private:
  platform::Routine HidePopUp(platform::Ref<platform::ScreenObject> menu);

  platform::Component& owner_;
  platform::Ref<Menu>& currentMenu_;
  PendingHides pendingHides_;
};

}  // namespace bistro
