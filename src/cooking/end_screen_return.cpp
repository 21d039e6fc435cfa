// The end screen's ways back: the next scene to load, when it is the restaurant, reopens the
// cooked dish's screen or the menu picker (on the last unlocked menu, or on the one to go on to).

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/reopen_on_load.h"

namespace bistro {

void EndScreenManager::LoadDishMenuWhenReturnedToRestaurantScene() {
  ReopenOnNextLoad("DishMenuSceneLoadedCallBack", [](GroceriesAndRestaurantManager& manager) {
    if (Dish* dish = GlobalVariables::dishInCreation) manager.OpenDishInformationScreen(*dish);
  });
}

void EndScreenManager::LoadNextMenuWhenReturnedToRestaurantScene() {
  const FoodMenu* menu = menuAfter_;
  ReopenOnNextLoad("NextMenuSceneLoadedCallBack", [menu](GroceriesAndRestaurantManager& manager) {
    if (menu) {
      manager.OpenChooseMenuScreenFocusMenu(*menu);
    } else {
      manager.OpenChooseMenuScreenFocusLastUnlocked();
    }
  });
}

void EndScreenManager::LoadMenuPickerWhenreturnedToRestaurantScene() {
  ReopenOnNextLoad("MenuPickerSceneLoadedCallBack", [](GroceriesAndRestaurantManager& manager) {
    manager.OpenChooseMenuScreenFocusLastUnlocked();
  });
}

}  // namespace bistro
