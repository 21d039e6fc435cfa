// What the dish information screen sells for coins: packs of groceries and appliances.

#include "data/appliance.h"
#include "data/game_balance.h"
#include "data/ingredient.h"
#include "restaurant/dish_rows.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// Takes the coins; without enough of them the player is offered coins for a video instead.
bool Pay(int cost, MenuManager* menus) {
  if (GameBalance::Spend(cost)) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_BuySound();
    return true;
  }
  if (menus) menus->WatchVideoForCoins();
  return false;
}

}  // namespace

void GroceriesAndRestaurantManager::BuyIngredient(Dish& dish, const DishIngredient& line,
                                                  platform::Ref<platform::ScreenObject> row) {
  Ingredient& ingredient = *line.ingredient;
  if (!Pay(ingredient.cost, Menus())) return;
  ingredient.Stock(ingredient.Stock() + ingredient.buyingAmount);
  if (row) {
    ShowStock(*row, ingredient.Stock());
    if (ingredient.Stock() >= line.amount) ShowCovered(*row, true);
  }
  RefreshMakeButton(dish);
}

void GroceriesAndRestaurantManager::BuyAppliance(Dish& dish, Appliance& appliance,
                                                 platform::Ref<platform::ScreenObject> row) {
  if (!Pay(appliance.cost, Menus())) return;
  appliance.Locked(false);
  // The row moves on to the dish's next appliance still to buy, if there is one.
  if (row && row->parent()) FillApplianceRow(*row->parent(), dish);
  RefreshMakeButton(dish);
}

void GroceriesAndRestaurantManager::RefreshMakeButton(Dish& dish) {
  platform::ScreenObject* screen = Below(contract::kDishScreen);
  platform::Button* make = screen ? ButtonAt(*screen, contract::kMakeButton) : nullptr;
  if (!make) return;
  if (!dish.HasIngredients()) {
    make->interactable = false;
    return;
  }
  make->interactable = !cookingStarted_;
  ReplaceClick(
      make, [this, &dish] { Make(dish); }, *this);
}

}  // namespace bistro
