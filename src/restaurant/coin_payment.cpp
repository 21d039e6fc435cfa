/*
 * Sells packs and appliances along one path: BuyWithCoins takes the price first and calls
 * `deliver` only when that worked.
 */
#include "restaurant/coin_payment.h"

#include <functional>

#include "data/game_balance.h"
#include "platform/prefs/progress_saves.h"
#include "settings/play_settings.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace bistro {
namespace {

bool BuyWithCoins(int cost, MenuManager* menus, const std::function<void()>& deliver) {
  // Declared before the coins are spent, so that the payment and the delivery fall within the same
  // save.
  platform::SaveAsOne save;
  if (!GameBalance::Spend(cost)) {
    if (menus) menus->WatchVideoForCoins();
    return false;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BuySound();
  play_settings::Pulse(platform::FeelMoment::Purchase);
  deliver();
  return true;
}

}  // namespace

// A stock of 3 with a `buyingAmount` of 5 becomes 8.
bool SellPack(Ingredient& ingredient, MenuManager* menus) {
  return BuyWithCoins(ingredient.cost, menus, [&ingredient] {
    ingredient.Stock(ingredient.Stock() + ingredient.buyingAmount);
  });
}

bool SellAppliance(Appliance& appliance, MenuManager* menus) {
  return BuyWithCoins(appliance.cost, menus, [&appliance] { appliance.Locked(false); });
}

}  // namespace bistro
