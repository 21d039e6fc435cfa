#pragma once

#include <cstddef>
#include <functional>

#include "data/dish.h"
#include "data/food_menu.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "restaurant/cooking_start.h"
#include "restaurant/dish_entry.h"
#include "restaurant/free_groceries.h"
#include "restaurant/practice_start.h"
#include "restaurant/restaurant_scene.h"
#include "shell/screens/pending_hides.h"

namespace bistro {

/// The dish information screen: the dish with its price, profit and best stars, a row for its
/// appliance and one per ingredient line where what is missing is bought for coins, the
/// free-groceries offer, the make button that starts the cooking, and the practice of the
/// dish's phases.
class DishScreen {
 public:
  /// From the back press until the screen is hidden.
  static constexpr float kBackHide = 0.2f;

  /// `backToMenus` runs on the back press, for the screens the player goes back to.
  DishScreen(RestaurantScene& scene, std::function<void()> backToMenus)
      : scene_(scene), backToMenus_(std::move(backToMenus)) {}
  DishScreen(const DishScreen&) = delete;
  DishScreen& operator=(const DishScreen&) = delete;

  /// Shows the screen for `dish` and has the back button lead back from it.
  void Open(Dish& dish);
  /// Hides the screen `delay` seconds from now, unless it opens again first.
  void HideLater(float delay);
  /// Fills `list` with an entry for each dish of `menu`, each opening this screen.
  void ListDishes(platform::ScreenObject& list, const FoodMenu& menu, DishEntryKind kind);

 private:
  /// The appliance row; returns the row the ingredient rows start at.
  std::size_t FillApplianceRow(platform::ScreenObject& rows, Dish& dish);
  void FillIngredientRows(platform::ScreenObject& rows, std::size_t firstRow, Dish& dish);
  void BuyIngredient(Dish& dish, const DishIngredient& line,
                     platform::Ref<platform::ScreenObject> row);
  void BuyAppliance(Dish& dish, Appliance& appliance, platform::Ref<platform::ScreenObject> row);
  /// After a purchase: the make button answers, and the hint to buy what is missing goes,
  /// exactly when the dish can be made now.
  void RefreshMakeButton(Dish& dish);
  void Back();

  RestaurantScene& scene_;
  std::function<void()> backToMenus_;
  CookingStart cookingStart_{scene_};
  FreeGroceriesOffer freeGroceries_{scene_, *this};
  PracticeStart practice_{scene_};
  PendingHides pendingHides_;
};

}  // namespace bistro
