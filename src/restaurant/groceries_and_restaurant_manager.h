#pragma once

#include "data/dish.h"
#include "data/food_menu.h"
#include "platform/core/component.h"
#include "restaurant/dish_screen.h"
#include "restaurant/menu_picker.h"
#include "restaurant/menu_reveal.h"
#include "restaurant/menu_screen.h"
#include "restaurant/restaurant_scene.h"
#include "restaurant/restaurant_tutorial.h"
#include "restaurant/shop_screen.h"

namespace bistro {

/// Drives the restaurant scene, from its object "GroceriesAndRestaurantManager": the menu
/// picker, the single-menu screen, the dish information screen where groceries and appliances
/// are bought and the cooking starts, the shop, and the first-run tutorial over the scene's
/// base screen. Each is a part of its own; the manager holds them, starts the visit, and takes
/// the calls of the scene's buttons and of the end screen. Every list is built from the
/// catalogue (`Data`) at run time by cloning the authored templates, and each screen that opens
/// rewires the one shared back button.
class GroceriesAndRestaurantManager : public platform::ComponentOf<GroceriesAndRestaurantManager> {
 public:
  GroceriesAndRestaurantManager() = default;
  /// A copy starts with parts of its own, as the component of a new scene.
  GroceriesAndRestaurantManager(const GroceriesAndRestaurantManager& other) : ComponentOf(other) {}

  /// Builds the picker's cards and shows the picker. A menu unlocked since the player last saw
  /// the picker keeps its cover until its card has stayed in the middle for a while.
  void OpenChooseMenuScreen() { picker_.Open(); }
  /// The picker, scrolled to the last unlocked menu (used on the way back from cooking).
  void OpenChooseMenuScreenFocusLastUnlocked() { picker_.OpenAtLastUnlocked(); }
  /// The picker, scrolled to `menu` by the carousel's own moves, so a new menu's card reveals
  /// itself there (used by the end screen's way on, to the menu the dish opened or its own).
  void OpenChooseMenuScreenFocusMenu(const FoodMenu& menu) { picker_.OpenAt(menu); }
  /// The screen "Menu" with the dishes of `menu`.
  void OpenMenu(const FoodMenu& menu) { menuScreen_.Open(menu); }
  /// The dish information screen of `dish`.
  void OpenDishInformationScreen(Dish& dish) { dishScreen_.Open(dish); }

  /// Opens the shop on its groceries tab, over whatever screen was showing.
  void OpenGroceriesOrAppliancesShop() { shop_.Open(); }
  /// The groceries tab of the open shop.
  void OpenGroceriesShop() { shop_.OpenGroceriesTab(); }
  /// The appliances tab of the open shop.
  void OpenAppliancesShop() { shop_.OpenAppliancesTab(); }
  /// Puts the tutorial overlay at rest, no page showing.
  void Tut4Remove() { tutorial_.Tut4Remove(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  RestaurantScene scene_{*this};
  DishScreen dishScreen_{scene_, [this] { picker_.ReturnFromDish(); }};
  MenuPicker picker_{scene_, dishScreen_};
  MenuReveal reveal_{scene_};
  MenuScreen menuScreen_{scene_, dishScreen_};
  ShopScreen shop_{scene_};
  RestaurantTutorial tutorial_{scene_, shop_};
};

}  // namespace bistro
