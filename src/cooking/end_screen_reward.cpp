// The end screen's reward buttons: the reward taken as it is, or doubled by a rewarded video.
// Either pays once: paying closes both buttons, which give way to "Continue". Until then the
// reward is owed in progress, so a game closed on this screen pays it at its next start.

#include <cstdint>
#include <string>

#include "ads/ads_manager.h"
#include "common/screen_writes.h"
#include "common/timer.h"
#include "cooking/end_screen_contract.h"
#include "cooking/end_screen_manager.h"
#include "cooking/reward_not_taken.h"
#include "data/coin_flight.h"
#include "data/game_balance.h"
#include "data/saturated.h"
#include "platform/prefs/progress_saves.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

namespace contract = end_screen_contract;

void EndScreenManager::OfferReward() {
  reward_not_taken::Offered(reward);
  if (!canvas) return;
  if (platform::Button* doubled = ButtonAt(*canvas, contract::kDoubleRewardButton)) {
    doubled->onClick.AddCallback([this] { DoubleReward(); }, this);
  }
  if (platform::Button* take = ButtonAt(*canvas, contract::kTakeRewardButton)) {
    take->onClick.AddCallback([this] { TakeReward(); }, this);
  }
}

void EndScreenManager::CloseRewardButtons() {
  if (!canvas) return;
  for (std::string_view path : {contract::kDoubleRewardButton, contract::kTakeRewardButton}) {
    if (platform::Button* button = ButtonAt(*canvas, path)) button->interactable = false;
    SetActiveAt(*canvas, path, false);
  }
  SetActiveAt(*canvas, contract::kContinueButton, true);
}

void EndScreenManager::TakeReward() {
  if (rewardPaid) return;
  rewardPaid = true;
  Pay(reward);
  FlyCoins(reward);
  CloseRewardButtons();
}

// The coins and the reward no longer owed reach progress together.
void EndScreenManager::Pay(int coins) {
  platform::SaveAsOne save;
  GameBalance::Add(coins);
  reward_not_taken::Taken(reward);
}

void EndScreenManager::FlyCoins(int coins) {
  if (canvas) PlayCoinFlight(canvas->Find(contract::kCoinFlight), coins);
}

// The networks are asked first, so the answer is their readiness now, not the scene's start.
void EndScreenManager::DoubleReward() {
  if (rewardPaid) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
  if (!AdsManager::videoReady) {
    if (MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr) {
      menus->ShowVideoNotReadyPopUp();
    }
    return;
  }
  AdsManager::videoRewarded->RemoveAllCallbacks();
  AdsManager::videoRewarded->AddCallback([this] { RewardDoubled(); }, this);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideoReward();
}

// The message's OK leads on as "Continue" does, with an interstitial on the way.
void EndScreenManager::RewardDoubled() {
  if (rewardPaid) return;
  rewardPaid = true;
  const int doubled = Saturated(std::int64_t{2} * reward);
  Pay(doubled);
  FlyCoins(doubled);
  CloseRewardButtons();
  if (canvas) SetActiveAt(*canvas, contract::kBackButton, false);
  Timer::Schedule(this, kRewardMessageDelay, [this, doubled] {
    MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr;
    if (!menus) return;
    menus->ShowPopUpMessage("Reward", "You got " + std::to_string(doubled) + " reward", [this] {
      LoadNextMenuWhenReturnedToRestaurantScene();
      if (MenuManager* shown = canvas ? canvas->Find<MenuManager>() : nullptr) {
        shown->LoadSceneWithComingTransitionAndInterstitial(
            std::string(contract::kRestaurantScene));
      }
    });
  });
}

}  // namespace bistro
