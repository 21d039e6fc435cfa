// What the manager does with the networks' news.
#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "shell/timer.h"

namespace bistro {

using platform::DebugLog;

// Only logs: the fetched ad stays in `primaryInterstitial` until ShowPrimaryInterstitial presents
// it.
void AdsManager::HandleOnAdLoaded() {
  DebugLog::Info("HandleAdLoaded event received");
}

// No new fetch starts here; the next ShowPrimaryInterstitial finds no ad and fetches again.
void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
  DebugLog::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() {
  DebugLog::Info("HandleAdOpened event received");
}

void AdsManager::HandleOnAdClosed() {
  DebugLog::Info("HandleAdClosed event received");
  // Fetches the next interstitial as soon as this one is closed, so a later show need not start
  // with a fetch. The pointer is set, because RequestInterstitial creates the object before it
  // adds this handler.
  primaryInterstitial->Fetch(primaryInterstitialRequest);
}

void AdsManager::HandleOnAdLeavingApplication() {
  DebugLog::Info("HandleAdLeftApplication event received");
}

// Does not set `videoReady`: a newly fetched video is offered only after the next
// IsVideoRewardAvailable.
void AdsManager::HandleRewardBasedVideoLoaded() {
  DebugLog::Info("HandleRewardBasedVideoLoaded event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  DebugLog::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  // The video being shown could not play: it paid nothing.
  if (primaryVideoShowing) {
    primaryVideoShowing = false;
    VideoRewardCanceled();
  }
  // A video still waiting on the secondary network keeps the offer open.
  if (!SecondaryVideoReady()) VideoRewardNotReady();
}

void AdsManager::HandleRewardBasedVideoOpened() {
  DebugLog::Info("HandleRewardBasedVideoOpened event received");
}

void AdsManager::HandleRewardBasedVideoStarted() {
  DebugLog::Info("HandleRewardBasedVideoStarted event received");
}

void AdsManager::HandleRewardBasedVideoRewarded(const platform::AdReward& reward) {
  // The network's amount and type are only logged; what the player gets is decided by the
  // listeners of `videoRewarded`.
  DebugLog::Info(fmt::format("HandleRewardBasedVideoRewarded event received for {} {}",
                             reward.amount, reward.type));
  rewardPlayer = true;
  VideoRewarded();
}

void AdsManager::HandleRewardBasedVideoClosed() {
  DebugLog::Info("HandleRewardBasedVideoClosed event received");
  primaryVideoShowing = false;
  primaryRewardedVideo->Fetch(primaryVideoRequest, primaryVideoId);
  // The network may tell of the reward just after the close, so the video counts as unpaid
  // only when no reward has come by the next frame.
  Timer::Schedule(this, 0, [this] {
    if (!rewardPlayer) VideoRewardCanceled();
  });
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
  DebugLog::Info("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::HandleShowResultSecondary(platform::SecondaryVideoResult result) {
  switch (result) {
    case platform::SecondaryVideoResult::Finished:
      DebugLog::Info("Video completed - Offer a reward to the player");
      rewardPlayer = true;
      VideoRewarded();
      platform::GameRun::Current().adNetworks().Secondary().Connect(secondaryGameId);
      break;
    case platform::SecondaryVideoResult::Skipped:
      DebugLog::Warning("Video was skipped - Do NOT reward the player");
      if (!rewardPlayer) VideoRewardCanceled();
      break;
    case platform::SecondaryVideoResult::Failed:
      DebugLog::Error("Video failed to show");
      VideoRewardCanceled();
      // A video still fetched on the primary network keeps the offer open.
      if (!PrimaryVideoLoaded()) VideoRewardNotReady();
      break;
  }
}

}  // namespace bistro
