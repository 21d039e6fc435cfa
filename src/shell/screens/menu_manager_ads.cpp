#include "ads/ads_manager.h"
#include "data/coin_flight.h"
#include "data/game_balance.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "shell/screens/menu_manager.h"

namespace bistro {
namespace {

constexpr const char* kVideoNotReadyTitle = "Video not ready.";
constexpr const char* kNoRewardTitle = "No reward";
constexpr const char* kNoRewardText =
    "The video did not play to its end, so it gave no reward this time.";
/// Below "Canvas": the coins a watched video pays fly from here, on a screen that has it.
constexpr std::string_view kVideoCoinFlight = "PopUps/VideoCoinFlight";

// Looked up when the video pays, in whatever scene is open then.
platform::ScreenObject* VideoCoinFlight() {
  platform::ScreenObject* canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  return canvas ? canvas->Find(kVideoCoinFlight) : nullptr;
}

}  // namespace

void MenuManager::ShowVideoNotReadyPopUp() {
  ShowVideoNotReadyMessage();
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
}

void MenuManager::ShowVideoNotReadyMessage() {
  ShowPopUpMessage(kVideoNotReadyTitle, kVideoNotReadyText);
}

void MenuManager::ShowNoRewardMessage() {
  ShowPopUpMessage(kNoRewardTitle, kNoRewardText);
}

// The networks are asked first, so the answer reads their readiness now: a screen whose only
// video is this offer has nothing else that asks them.
void MenuManager::WatchVideoForCoins() {
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
  ShowPopUpDialog(
      "Watch video?", "Watch video ad to get 100 coins?", [this] { WatchVideoYes(); },
      [this] { ClosePopUpMenu(Below(screen_contract::kPopUpDialog.root)); });
}

// The reward listener pays from the wallet's static balance and holds nothing of this scene, so
// a video that ends after a scene change still pays.
void MenuManager::WatchVideoYes() {
  if (!AdsManager::videoReady) {
    ShowVideoNotReadyMessage();
    return;
  }
  AdsManager::videoRewarded->RemoveAllCallbacks();
  AdsManager::videoRewarded->AddCallback([] {
    GameBalance::Add(kCoinsForVideo);
    PlayCoinFlight(VideoCoinFlight(), kCoinsForVideo);
  });
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowVideoReward();
    ads->IsVideoRewardAvailable();
  }
}

void MenuManager::OpenPPLink() {
  if (AdsManager* ads = AdsManager::Instance()) {
    platform::GameRun::Current().urlOpener().Open(ads->privacyPolicyLink);
  }
}

}  // namespace bistro
