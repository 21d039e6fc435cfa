// What the dish information screen sells for coins: packs of groceries and appliances.

#include "data/appliance.h"
#include "data/ingredient.h"
#include "restaurant/coin_payment.h"
#include "restaurant/dish_rows.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"

namespace bistro {

namespace contract = restaurant_contract;

// Sells one pack, then updates only what the sale can change: the row's stock, its check mark, the
// hint and the make button. A refused sale returns before the screen is touched.
void GroceriesAndRestaurantManager::BuyIngredient(Dish& dish, const DishIngredient& line,
                                                  platform::Ref<platform::ScreenObject> row) {
  Ingredient& ingredient = *line.ingredient;
  const auto deliver = [&ingredient] {
    ingredient.Stock(ingredient.Stock() + ingredient.buyingAmount);
  };
  if (!BuyWithCoins(ingredient.cost, Menus(), deliver)) return;
  // The row may be gone by now; the pack is already paid for and stored, so only the display is
  // skipped.
  if (row) {
    ShowStock(*row, ingredient.Stock());
    // One pack can be too little: with 1 in stock, packs of 2 and a need of 5, the row shows 3 and
    // keeps its buy control.
    if (ingredient.Stock() >= line.amount) ShowCovered(*row, true);
  }
  RefreshMakeButton(dish);
}

void GroceriesAndRestaurantManager::BuyAppliance(Dish& dish, Appliance& appliance,
                                                 platform::Ref<platform::ScreenObject> row) {
  if (!BuyWithCoins(appliance.cost, Menus(), [&appliance] { appliance.Locked(false); })) return;
  // The row moves on to the dish's next appliance still to buy, if there is one.
  if (row && row->parent()) FillApplianceRow(*row->parent(), dish);
  RefreshMakeButton(dish);
}

void GroceriesAndRestaurantManager::RefreshMakeButton(Dish& dish) {
  platform::ScreenObject* screen = Below(contract::kDishScreen);
  if (!screen) return;
  // The hint is set before the button is looked up, so it is right even on a screen without that
  // button.
  ShowMissingHint(*screen, dish);
  platform::Button* make = ButtonAt(*screen, contract::kMakeButton);
  if (!make) return;
  if (!dish.HasIngredients()) {
    make->interactable = false;
    return;
  }
  // Once a cooking has started, the button stays off even for a dish that has everything.
  make->interactable = !cookingStarted_;
  ReplaceClick(
      make, [this, &dish] { Make(dish); }, *this);
}

}  // namespace bistro
