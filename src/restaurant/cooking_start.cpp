#include "restaurant/cooking_start.h"

#include "common/screen_writes.h"
#include "cooking/global_variables.h"
#include "cooking/kept_cooking.h"
#include "cooking/practice_run.h"
#include "cooking/quality_manager.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/progress_saves.h"
#include "restaurant/restaurant_contract.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

namespace contract = restaurant_contract;

void CookingStart::ShowMakeButton(const platform::ScreenObject& screen, Dish& dish) {
  platform::Button* make = ButtonAt(screen, contract::kMakeButton);
  if (!make) return;
  if (!dish.HasIngredients()) {
    make->interactable = false;
    return;
  }
  make->interactable = !cookingStarted_;
  ReplaceClick(
      make, [this, &dish] { Make(dish); }, scene_.owner());
}

// One cooking per visit: once a make press has started one, the scene is on its way to the
// first phase, and a press on another dish's screen (reached by going back in the meantime)
// must neither take that dish's groceries nor change the dish being cooked. A press while
// another scene is on its way (home, after a back press) could not load the first phase, so
// it takes nothing and starts nothing.
void CookingStart::Make(Dish& dish) {
  if (cookingStarted_ || dish.creationPhases.empty()) return;
  MenuManager* menus = scene_.Menus();
  if (!menus) return;  // nothing to load the first phase with
  if (menus->TransitionLoadUnderWay()) {
    platform::DebugLog::Info("Can't start cooking " + dish.name + ": a scene load is under way");
    return;
  }
  cookingStarted_ = true;
  practice_run::End();  // a practice whose scene did not load is left behind
  platform::DebugLog::Info("KRENI DA PRAVIS " + dish.name);
  GlobalVariables::creationPhaseIndex = 0;
  GlobalVariables::dishInCreation = &dish;
  QualityManager::qualities->clear();
  GlobalVariables::assisted = false;
  {
    // The groceries leave stock in the save that keeps the cooking, so a game closed on the
    // way to its end can go on with it or have them back.
    platform::SaveAsOne save;
    dish.RemoveIngredientsNeededForDish();
    kept_cooking::Start();
  }
  platform::ScreenObject* screen = scene_.Below(contract::kDishScreen);
  if (platform::Button* make = screen ? ButtonAt(*screen, contract::kMakeButton) : nullptr) {
    make->interactable = false;
  }
  const int phase = GlobalVariables::creationPhaseIndex;
  menus->LoadSceneWithComingTransition(
      dish.creationPhases[static_cast<std::size_t>(phase)].sceneName);
}

}  // namespace bistro
