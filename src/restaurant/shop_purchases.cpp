// What the shop sells for coins: packs of groceries, and appliances once each.

#include "restaurant/coin_payment.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/shop_rows.h"
#include "sound/sound_manager.h"

namespace bistro {

namespace {

void PlayCashRegister() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_CashRegisterSound();
}

}  // namespace

void GroceriesAndRestaurantManager::BuyGroceryPack(Ingredient& ingredient,
                                                   platform::Ref<platform::ScreenObject> row) {
  const auto deliver = [&ingredient] {
    ingredient.Stock(ingredient.Stock() + ingredient.buyingAmount);
  };
  if (!BuyWithCoins(ingredient.cost, Menus(), deliver)) return;
  PlayCashRegister();
  if (row) ShowBoughtStock(*row, ingredient.Stock());
}

// The sound manager may be absent (a scene opened on its own), as for the groceries.
void GroceriesAndRestaurantManager::BuyShopAppliance(Appliance& appliance,
                                                     platform::Ref<platform::ScreenObject> row) {
  if (!BuyWithCoins(appliance.cost, Menus(), [&appliance] { appliance.Locked(false); })) return;
  if (row) ShowApplianceShopRow(*row, appliance);
  PlayCashRegister();
}

}  // namespace bistro
