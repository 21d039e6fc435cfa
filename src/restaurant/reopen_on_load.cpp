/*
 * Runs a callback once, after the next scene load. The subscription's id sits in one slot shared
 * by all callers, so a new request drops the pending one, and the load clears the slot through the
 * same function.
 */
#include "restaurant/reopen_on_load.h"

#include <optional>

#include "platform/core/run_static.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

platform::RunStatic<std::optional<platform::SceneSystem::SubscriptionId>> pendingReopen{};

void ForgetPendingReopen() {
  if (!pendingReopen->has_value()) return;
  platform::Engine::Current().scenes().UnsubscribeSceneLoaded(pendingReopen->value());
  pendingReopen->reset();
}

GroceriesAndRestaurantManager* RestaurantManager() {
  platform::ScreenObject* holder =
      platform::Engine::Current().scenes().FindObject(contract::kManagerObject);
  return holder ? holder->Find<GroceriesAndRestaurantManager>() : nullptr;
}

}  // namespace

void ReopenOnNextLoad(std::string handlerName,
                      std::function<void(GroceriesAndRestaurantManager&)> reopen) {
  ForgetPendingReopen();
  pendingReopen = platform::Engine::Current().scenes().SubscribeSceneLoaded(
      [handlerName, reopen](const std::string& sceneName) {
        // Comes before reopen: done afterwards, it would drop a request that reopen itself had
        // just made.
        ForgetPendingReopen();
        GroceriesAndRestaurantManager* manager = RestaurantManager();
        // The manager is looked up in the scene just loaded; without one the request is spent all
        // the same.
        if (!manager) {
          platform::DebugLog::Info(handlerName + ": no " + std::string(contract::kManagerObject) +
                                   " in scene " + sceneName + ", nothing to reopen");
          return;
        }
        reopen(*manager);
      });
}

}  // namespace bistro
