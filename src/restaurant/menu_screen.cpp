// The single-menu screen of the restaurant manager.

#include "platform/log/debug_log.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"

namespace bistro {

namespace contract = restaurant_contract;

void GroceriesAndRestaurantManager::OpenMenu(const FoodMenu& menu) {
  platform::DebugLog::Info(menu.name);
  if (!Canvas()) return;
  menuOpened = &menu;
  ShowSpriteAt(*canvas, contract::kMenuTitle, menu.titleSprite.path);
  if (platform::ScreenObject* dishes = Below(contract::kMenuDishList)) {
    FillDishList(*dishes, menu, false);
  }
  SetActiveAt(*canvas, contract::kMenuScreen, true);
  SetActiveAt(*canvas, contract::kDishScreen, false);
  // Back hides the menu, then the picker, then goes home.
  SetBackAction([this] {
    SetActiveAt(*canvas, contract::kMenuScreen, false);
    SetBackAction([this] { HidePickerThenHome(); });
  });
}

}  // namespace bistro
