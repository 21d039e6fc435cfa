// The end screen's ways back: the next scene to load, when it is the restaurant, reopens the
// cooked dish's screen or the menu picker (on the last unlocked menu, or on the one to go on to).
// The handler outlives the end screen, hears one load only, and replaces an earlier one not yet
// run.

#include <functional>
#include <optional>
#include <string>

#include "cooking/end_screen_contract.h"
#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "restaurant/groceries_and_restaurant_manager.h"

namespace bistro {

namespace contract = end_screen_contract;

namespace {

using Reopen = std::function<void(GroceriesAndRestaurantManager&)>;

platform::RunStatic<std::optional<platform::SceneSystem::SubscriptionId>> pendingReopen{};

void ForgetPendingReopen() {
  if (!pendingReopen->has_value()) return;
  platform::Engine::Current().scenes().UnsubscribeSceneLoaded(pendingReopen->value());
  pendingReopen->reset();
}

GroceriesAndRestaurantManager* RestaurantManager() {
  platform::ScreenObject* holder =
      platform::Engine::Current().scenes().FindObject(contract::kRestaurantManager);
  return holder ? holder->Find<GroceriesAndRestaurantManager>() : nullptr;
}

void ReopenOnNextLoad(std::string handlerName, Reopen reopen) {
  ForgetPendingReopen();
  pendingReopen = platform::Engine::Current().scenes().SubscribeSceneLoaded(
      [handlerName, reopen](const std::string& sceneName) {
        ForgetPendingReopen();
        GroceriesAndRestaurantManager* manager = RestaurantManager();
        if (!manager) {
          platform::DebugLog::Info(handlerName + ": no " +
                                   std::string(contract::kRestaurantManager) + " in scene " +
                                   sceneName + ", nothing to reopen");
          return;
        }
        reopen(*manager);
      });
}

}  // namespace

void EndScreenManager::LoadDishMenuWhenReturnedToRestaurantScene() {
  ReopenOnNextLoad("DishMenuSceneLoadedCallBack", [](GroceriesAndRestaurantManager& manager) {
    if (Dish* dish = GlobalVariables::dishInCreation) manager.OpenDishInformationScreen(*dish);
  });
}

void EndScreenManager::LoadNextMenuWhenReturnedToRestaurantScene() {
  const FoodMenu* menu = menuAfter_;
  ReopenOnNextLoad("NextMenuSceneLoadedCallBack", [menu](GroceriesAndRestaurantManager& manager) {
    if (menu) {
      manager.OpenChooseMenuScreenFocusMenu(*menu);
    } else {
      manager.OpenChooseMenuScreenFocusLastUnlocked();
    }
  });
}

void EndScreenManager::LoadMenuPickerWhenreturnedToRestaurantScene() {
  ReopenOnNextLoad("MenuPickerSceneLoadedCallBack", [](GroceriesAndRestaurantManager& manager) {
    manager.OpenChooseMenuScreenFocusLastUnlocked();
  });
}

}  // namespace bistro
