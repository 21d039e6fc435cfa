// The free-groceries offer of the dish information screen: one rewarded video puts a whole
// cooking's groceries into stock.

#include "ads/ads_manager.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "shell/screens/menu_manager.h"
#include "shell/screens/screen_contract.h"

namespace bistro {

namespace {

constexpr const char* kVideoNotReadyTitle = "Video not ready";

}  // namespace

// The networks are asked first, so the answer reads their readiness now, not the scene's start.
void GroceriesAndRestaurantManager::OfferFreeGroceries(Dish& dish) {
  MenuManager* menus = Menus();
  if (!menus) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
  if (!AdsManager::videoReady) {
    menus->ShowPopUpMessage(kVideoNotReadyTitle, MenuManager::kVideoNotReadyText);
    return;
  }
  menus->ShowPopUpDialog(
      "Watch video ad?", "Watch video to get free groceries?",
      [this, &dish] { WatchFreeGroceriesVideo(dish); },
      [this] {
        if (MenuManager* shown = Menus()) {
          shown->ClosePopUpMenu(Below(screen_contract::kPopUpDialog.root));
        }
      });
}

// The reward belongs to this screen: a video that ends after the scene has gone pays nothing
// here, since its listener goes with the manager.
void GroceriesAndRestaurantManager::WatchFreeGroceriesVideo(Dish& dish) {
  AdsManager::videoRewarded->RemoveAllCallbacks();
  AdsManager::videoRewarded->AddCallback(
      [this, &dish] {
        dish.AddIngredientsNeededForDish();
        OpenDishInformationScreen(dish);
      },
      this);
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowVideoReward();
    ads->IsVideoRewardAvailable();
  }
}

}  // namespace bistro
