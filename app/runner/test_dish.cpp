#include "runner/test_dish.h"

#include "cooking/global_variables.h"
#include "data/data.h"
#include "platform/log/debug_log.h"

namespace bistro {

bool PrepareTestDish(const std::string& sceneName) {
  for (FoodMenu& menu : Data::AllMenus()) {
    for (Dish* dish : menu.dishes) {
      for (std::size_t phase = 0; phase < dish->creationPhases.size(); ++phase) {
        if (dish->creationPhases[phase].sceneName != sceneName) continue;
        GlobalVariables::dishInCreation = dish;
        GlobalVariables::creationPhaseIndex = static_cast<int>(phase);
        platform::DebugLog::Info("test dish " + dish->name + ", phase " + std::to_string(phase));
        return true;
      }
    }
  }
  return false;
}

}  // namespace bistro
