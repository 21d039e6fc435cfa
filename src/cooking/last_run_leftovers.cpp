#include "cooking/last_run_leftovers.h"

#include <string>
#include <string_view>

#include "cooking/end_screen_contract.h"
#include "cooking/kept_cooking.h"
#include "cooking/reward_not_taken.h"
#include "data/dish.h"
#include "minigames/phase_flow.h"
#include "platform/core/run_static.h"
#include "platform/engine/engine.h"
#include "restaurant/restaurant_contract.h"
#include "shell/screens/menu_manager.h"

namespace bistro {
namespace {

constexpr std::string_view kPopUps = "PopUps";

// Set once a screen of this run has paid what the last run's end screens left.
platform::RunStatic<bool> rewardPaid{false};

bool BetweenCookings() {
  const std::string& scene = platform::Engine::Current().scenes().activeSceneName();
  return scene == restaurant_contract::kHomeScene || scene == end_screen_contract::kRestaurantScene;
}

// A popup of the screen (the daily gift, the rate prompt, a message) is open or closing.
bool PopUpShown(const MenuManager& menus) {
  const platform::ScreenObject* popUps = menus.object().Find(kPopUps);
  if (!popUps) return false;
  for (std::size_t i = 0; i < popUps->childCount(); ++i) {
    const platform::ScreenObject& popUp = popUps->child(i);
    if (popUp.activeFlag() && popUp.Find<Menu>()) return true;
  }
  return false;
}

void CloseDialog(MenuManager& menus) {
  menus.ClosePopUpMenu(menus.object().Find(screen_contract::kPopUpDialog.root));
}

void OfferToGoOn(MenuManager& menus, const kept_cooking::LeftCooking& cooking) {
  menus.ShowPopUpDialog(
      "Go on cooking?",
      "The game closed while you were cooking " + cooking.dish->name +
          ". Go on with it? No gives its groceries back.",
      [&menus, cooking] {
        CloseDialog(menus);
        kept_cooking::GoOn(cooking);
        menus.LoadSceneWithComingTransition(SceneOfCurrentPhase());
      },
      [&menus, cooking] {
        CloseDialog(menus);
        kept_cooking::Stop(cooking);
      });
}

void PayRewardNotTaken(MenuManager& menus) {
  if (rewardPaid) return;
  rewardPaid = true;
  if (const int coins = reward_not_taken::PayOwed()) {
    menus.ShowPopUpMessage("Reward kept",
                           "You had not taken your last dish's reward: here are its " +
                               std::to_string(coins) + " coins.");
  }
}

void OfferCookingLeft(MenuManager& menus) {
  if (const auto cooking = kept_cooking::Left()) OfferToGoOn(menus, *cooking);
}

}  // namespace

// Each step waits for the screen's popups: they open as it starts, and the message of the
// first step comes before the second.
platform::Routine OfferWhatTheLastRunLeft(platform::Ref<MenuManager> menus) {
  if (!BetweenCookings()) co_return;
  for (void (*step)(MenuManager&) : {PayRewardNotTaken, OfferCookingLeft}) {
    do {
      co_await platform::NextFrame();
    } while (PopUpShown(*menus));
    step(*menus);
  }
}

}  // namespace bistro
