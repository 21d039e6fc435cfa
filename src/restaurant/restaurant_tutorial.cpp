// The restaurant's first-run tutorial: a gift of coins, the way into the groceries shop, and
// the pages after it, played as states of the overlay's animation.

#include "cooking/global_variables.h"
#include "data/coin_flight.h"
#include "data/game_balance.h"
#include "platform/animation/animation_controller.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/stored_value.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// Stored once the tutorial has sent the player into the shop; only its presence counts.
constexpr const char* kTutorialDoneKey = "TutorialDone";
// Stored with the first claim of the gift, so no later claim pays it again.
constexpr const char* kGiftClaimedKey = "TutorialGiftClaimed";
constexpr const char* kStoredMark = "AA";

}  // namespace

void GroceriesAndRestaurantManager::StartTutorial() {
  if (!platform::StoredText(kTutorialDoneKey).Stored() && !GlobalVariables::tutorialDone) Tut1();
}

void GroceriesAndRestaurantManager::Tut1() {
  ReplaceClick(
      TutorialButton(contract::kTutorialGiftButton),
      [this] {
        ClaimTutorialGift();
        Tut2();
      },
      *this);
  PlayTutorialPage(contract::kTutorialPage1);
}

// The page replays for a player who left before the shop; the gift does not. The mark and the
// coins are saved as one.
void GroceriesAndRestaurantManager::ClaimTutorialGift() {
  platform::StoredText claimed(kGiftClaimedKey);
  if (claimed.Stored()) return;
  {
    platform::SaveAsOne save;
    claimed.Write(kStoredMark);
    GameBalance::Add(kTutorialGift);
  }
  platform::ScreenObject* overlay = Below(contract::kTutorial);
  PlayCoinFlight(overlay ? overlay->Find(contract::kTutorialCoinFlight) : nullptr, kTutorialGift);
}

void GroceriesAndRestaurantManager::Tut2() {
  ReplaceClick(
      TutorialButton(contract::kTutorialShopButton),
      [this] {
        OpenGroceriesOrAppliancesShop();
        Tut4();
      },
      *this);
  PlayTutorialPage(contract::kTutorialPage2);
}

void GroceriesAndRestaurantManager::Tut4() {
  platform::StoredText(kTutorialDoneKey).Write(kStoredMark);
  if (Canvas()) {
    if (platform::Button* back = ButtonAt(*canvas, contract::kBackButton)) {
      back->onClick.AddCallback([this] { Tut3(); }, this);
    }
  }
  if (platform::Button* close = TutorialButton(contract::kTutorialCloseButton)) {
    close->onClick.AddCallback([this] { Tut4Remove(); }, this);
  }
  PlayTutorialPage(contract::kTutorialPage4);
}

void GroceriesAndRestaurantManager::Tut3() {
  platform::StoredText(kTutorialDoneKey).Write(kStoredMark);
  GlobalVariables::tutorialDone = true;
  PlayTutorialPage(contract::kTutorialPage3);
}

void GroceriesAndRestaurantManager::Tut4Remove() {
  PlayTutorialPage(contract::kTutorialRest);
}

platform::Button* GroceriesAndRestaurantManager::TutorialButton(std::string_view page) {
  platform::ScreenObject* overlay = Below(contract::kTutorial);
  return overlay ? ButtonAt(*overlay, page) : nullptr;
}

void GroceriesAndRestaurantManager::PlayTutorialPage(std::string_view state) {
  platform::ScreenObject* overlay = Below(contract::kTutorial);
  if (auto* pages = overlay ? overlay->Find<platform::AnimationController>() : nullptr) {
    pages->PlayState(state);
  }
}

}  // namespace bistro
