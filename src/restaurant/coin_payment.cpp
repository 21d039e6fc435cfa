#include "restaurant/coin_payment.h"

#include "data/game_balance.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace bistro {

// Spend() both decides and takes the coins, so callers must hand over the goods only after a true
// result.
bool PayCoins(int cost, MenuManager* menus) {
  if (GameBalance::Spend(cost)) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_BuySound();
    return true;
  }
  if (menus) menus->WatchVideoForCoins();
  return false;
}

}  // namespace bistro
