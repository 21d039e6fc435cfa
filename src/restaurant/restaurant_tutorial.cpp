#include "restaurant/restaurant_tutorial.h"

#include "common/screen_writes.h"
#include "cooking/global_variables.h"
#include "data/coin_flight.h"
#include "data/game_balance.h"
#include "platform/animation/animation_controller.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/stored_value.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// Stored once the tutorial has sent the player into the shop; only its presence counts.
constexpr const char* kTutorialDoneKey = "TutorialDone";
// Stored with the first claim of the gift, so no later claim pays it again.
constexpr const char* kGiftClaimedKey = "TutorialGiftClaimed";
constexpr const char* kStoredMark = "AA";

}  // namespace

void RestaurantTutorial::Start() {
  if (!platform::StoredText(kTutorialDoneKey).Stored() && !GlobalVariables::tutorialDone) Tut1();
}

void RestaurantTutorial::Tut1() {
  PlayPage(contract::kTutorialPage1, contract::kTutorialGiftButton, [this] {
    ClaimGift();
    Tut2();
  });
}

// The page replays for a player who left before the shop; the gift does not. The mark and the
// coins are saved as one.
void RestaurantTutorial::ClaimGift() {
  platform::StoredText claimed(kGiftClaimedKey);
  if (claimed.Stored()) return;
  {
    platform::SaveAsOne save;
    claimed.Write(kStoredMark);
    GameBalance::Add(kGift);
  }
  platform::ScreenObject* overlay = scene_.Below(contract::kTutorial);
  PlayCoinFlight(overlay ? overlay->Find(contract::kTutorialCoinFlight) : nullptr, kGift);
}

void RestaurantTutorial::Tut2() {
  PlayPage(contract::kTutorialPage2, contract::kTutorialShopButton, [this] {
    shop_.Open();
    Tut4();
  });
}

void RestaurantTutorial::Tut4() {
  platform::StoredText(kTutorialDoneKey).Write(kStoredMark);
  scene_.AddBackAction([this] { Tut3(); });
  if (platform::Button* close = PageButton(contract::kTutorialCloseButton)) {
    close->onClick.AddCallback([this] { Tut4Remove(); }, &scene_.owner());
  }
  PlayPage(contract::kTutorialPage4);
}

void RestaurantTutorial::Tut3() {
  platform::StoredText(kTutorialDoneKey).Write(kStoredMark);
  GlobalVariables::tutorialDone = true;
  PlayPage(contract::kTutorialPage3);
}

void RestaurantTutorial::Tut4Remove() {
  PlayPage(contract::kTutorialRest);
}

platform::Button* RestaurantTutorial::PageButton(std::string_view path) {
  platform::ScreenObject* overlay = scene_.Below(contract::kTutorial);
  return overlay ? ButtonAt(*overlay, path) : nullptr;
}

void RestaurantTutorial::PlayPage(std::string_view state, std::string_view button,
                                  std::function<void()> onPress) {
  ReplaceClick(PageButton(button), std::move(onPress), scene_.owner());
  PlayPage(state);
}

void RestaurantTutorial::PlayPage(std::string_view state) {
  platform::ScreenObject* overlay = scene_.Below(contract::kTutorial);
  if (auto* pages = overlay ? overlay->Find<platform::AnimationController>() : nullptr) {
    pages->PlayState(state);
  }
}

}  // namespace bistro
