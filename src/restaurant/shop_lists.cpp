/*
 * Fills the shop's two lists from the Data catalogue and carries out the purchases made on their
 * rows. A build finds its list below the tab's page, clones one row per item and ties the row's
 * buy button to a purchase of that item. A purchase goes through coin_payment first, and the row
 * and the sound follow only when it reports success.
 */
#include "restaurant/shop_lists.h"

#include "common/screen_writes.h"
#include "common/template_list.h"
#include "data/data.h"
#include "restaurant/coin_payment.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/shop_rows.h"
#include "sound/sound_manager.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// The sound manager may be absent (a scene opened on its own).
void PlayCashRegister() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_CashRegisterSound();
}

platform::ScreenObject* ListOfPage(RestaurantScene& scene, std::string_view page,
                                   std::string_view list) {
  platform::ScreenObject* holder = scene.Below(page);
  return holder ? holder->Find(list) : nullptr;
}

}  // namespace

void ShopLists::BuildGroceryList() {
  platform::ScreenObject* list =
      ListOfPage(scene_, contract::kGroceriesPage, contract::kGroceryList);
  if (!list) return;
  auto& ingredients = Data::AllIngredients();
  // The buy action keeps a reference to the catalogue entry after the build returns, so the
  // entries must stay at their addresses while rows exist.
  RebuildFromTemplate(*list, ingredients.size(), [&](platform::ScreenObject& row, std::size_t i) {
    Ingredient& ingredient = ingredients[i];
    ShowGroceryRow(row, ingredient);
    scene_.SetRowAction(row, contract::kShopRowBuy,
                        [this, &ingredient](auto held) { BuyGroceryPack(ingredient, held); });
  });
}

void ShopLists::BuildApplianceList() {
  platform::ScreenObject* list =
      ListOfPage(scene_, contract::kAppliancesPage, contract::kApplianceList);
  if (!list) return;
  auto& appliances = Data::AllAppliances();
  RebuildFromTemplate(*list, appliances.size(), [&](platform::ScreenObject& row, std::size_t i) {
    Appliance& appliance = appliances[i];
    ShowApplianceShopRow(row, appliance);
    // An owned appliance gets no buy action; its row already shows the owned mark.
    if (!appliance.Locked()) return;
    scene_.SetRowAction(row, contract::kShopRowBuy,
                        [this, &appliance](auto held) { BuyAppliance(appliance, held); });
  });
}

void ShopLists::BuyGroceryPack(Ingredient& ingredient, platform::Ref<platform::ScreenObject> row) {
  if (!SellPack(ingredient, scene_.Menus())) return;
  PlayCashRegister();
  // The row is checked because a rebuild may have removed it since the action was set.
  if (row) ShowBoughtStock(*row, ingredient.Stock());
}

void ShopLists::BuyAppliance(Appliance& appliance, platform::Ref<platform::ScreenObject> row) {
  if (!SellAppliance(appliance, scene_.Menus())) return;
  if (row) ShowApplianceShopRow(*row, appliance);
  PlayCashRegister();
}

}  // namespace bistro
