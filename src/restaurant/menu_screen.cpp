/*
 * Fills the single-menu screen with a menu's title and dishes, then shows it in place of the dish
 * screen.
 */
#include "restaurant/menu_screen.h"

#include "common/screen_writes.h"
#include "platform/log/debug_log.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

void MenuScreen::Open(const FoodMenu& menu) {
  platform::DebugLog::Info(menu.name);
  platform::ScreenObject* canvas = scene_.Canvas();
  if (!canvas) return;
  // The address is kept, not a copy, so the menu must outlive its use here.
  menuOpened = &menu;
  ShowSpriteAt(*canvas, contract::kMenuTitle, menu.titleSprite.path);
  if (platform::ScreenObject* dishes = canvas->Find(contract::kMenuDishList)) {
    dishScreen_.ListDishes(*dishes, menu, DishEntryKind::MenuScreen);
  }
  SetActiveAt(*canvas, contract::kMenuScreen, true);
  SetActiveAt(*canvas, contract::kDishScreen, false);
  // One back press closes the picker along with this screen.
  scene_.BackHides({contract::kMenuScreen, contract::kMenuPicker});
}

}  // namespace bistro
