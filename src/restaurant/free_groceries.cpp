#include "restaurant/free_groceries.h"

#include "ads/ads_manager.h"
#include "common/screen_writes.h"
#include "restaurant/dish_screen.h"
#include "restaurant/restaurant_contract.h"
#include "shell/screens/menu_manager.h"
#include "shell/screens/screen_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

constexpr const char* kVideoNotReadyTitle = "Video not ready";

}  // namespace

void FreeGroceriesOffer::Show(const platform::ScreenObject& screen, Dish& dish) {
  if (dish.HasIngredients()) {
    SetActiveAt(screen, contract::kFreeGroceries, false);
    return;
  }
  SetActiveAt(screen, contract::kFreeGroceries, true);
  ReplaceClick(
      ButtonAt(screen, contract::kFreeGroceries), [this, &dish] { Offer(dish); }, scene_.owner());
  if (dish.HasFoodIngredients()) SetActiveAt(screen, contract::kFreeGroceries, false);
}

// The networks are asked first, so the answer reads their readiness now, not the scene's start.
void FreeGroceriesOffer::Offer(Dish& dish) {
  MenuManager* menus = scene_.Menus();
  if (!menus) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
  if (!AdsManager::videoReady) {
    menus->ShowPopUpMessage(kVideoNotReadyTitle, MenuManager::kVideoNotReadyText);
    return;
  }
  menus->ShowPopUpDialog(
      "Watch video ad?", "Watch video to get free groceries?", [this, &dish] { WatchVideo(dish); },
      [this] {
        if (MenuManager* shown = scene_.Menus()) {
          shown->ClosePopUpMenu(scene_.Below(screen_contract::kPopUpDialog.root));
        }
      });
}

// The reward belongs to this screen: a video that ends after the scene has gone pays nothing
// here, since its listener goes with the manager.
void FreeGroceriesOffer::WatchVideo(Dish& dish) {
  AdsManager::videoRewarded->RemoveAllCallbacks();
  AdsManager::videoRewarded->AddCallback(
      [this, &dish] {
        dish.AddIngredientsNeededForDish();
        screen_.Open(dish);
      },
      &scene_.owner());
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowVideoReward();
    ads->IsVideoRewardAvailable();
  }
}

}  // namespace bistro
