#pragma once

#include "data/food_menu.h"
#include "restaurant/dish_screen.h"
#include "restaurant/restaurant_scene.h"

namespace bistro {

/// The screen "Menu": the dishes of one menu, each opening its dish information screen.
class MenuScreen {
 public:
  MenuScreen(RestaurantScene& scene, DishScreen& dishScreen)
      : scene_(scene), dishScreen_(dishScreen) {}
  MenuScreen(const MenuScreen&) = delete;
  MenuScreen& operator=(const MenuScreen&) = delete;

  /// Shows the dishes of `menu`. Back hides the screen, then the picker, then goes home.
  void Open(const FoodMenu& menu);

  /// The menu last shown.
  const FoodMenu* menuOpened = nullptr;

 private:
  RestaurantScene& scene_;
  DishScreen& dishScreen_;
};

}  // namespace bistro
