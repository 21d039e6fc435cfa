#include "ads/ads_manager.h"

#include "platform/ads/ad_networks.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "shell/timer.h"

namespace bistro {

// Paying and showing rewarded videos are left to code that follows the callers' rules, so
// authored buttons cannot pay an earlier caller's reward again.
const platform::ComponentType<AdsManager> kAdsManagerType("AdsManager", [](auto& type) {
  type.Field("privacyPolicyLink", &AdsManager::privacyPolicyLink)
      .Field("primaryAppId", &AdsManager::primaryAppId)
      .Field("primaryInterstitialId", &AdsManager::primaryInterstitialId)
      .Field("primaryVideoId", &AdsManager::primaryVideoId)
      .Field("secondaryGameId", &AdsManager::secondaryGameId)
      .Field("secondaryVideoPlacementId", &AdsManager::secondaryVideoPlacementId)
      .Operation("ShowInterstitial", &AdsManager::ShowInterstitial)
      .Operation("ShowPrimaryInterstitial", &AdsManager::ShowPrimaryInterstitial)
      .Operation("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable);
});

using platform::DebugLog;

AdsManager* AdsManager::Instance() {
  if (!instance.get()) {
    instance =
        platform::Ref<AdsManager>(platform::Engine::Current().scenes().FindComponent<AdsManager>());
  }
  return instance.get().get();
}

void AdsManager::OnCreate() {
  object().SetName("AdsManager");
  platform::Engine::Current().scenes().MarkSurvivesLoads(object());
}

void AdsManager::OnStart() {
  InitializeAds();
  videoRewarded = platform::GameEvent();
}

void AdsManager::InitializeAds() {
  platform::PrimaryAdNetwork& primary = platform::GameRun::Current().adNetworks().Primary();
  primary.Connect(primaryAppId);
  primaryRewardedVideo = primary.SharedRewardedVideo();
  RequestRewardedVideo();
  platform::GameRun::Current().adNetworks().Secondary().Connect(secondaryGameId);
  RequestInterstitial();
}

template <class... Args>
void AdsManager::Listen(platform::AdEvent<Args...>& event, void (AdsManager::*handler)(Args...)) {
  event.Add([this, handler](Args... args) { (this->*handler)(args...); }, this);
}

void AdsManager::RequestInterstitial() {
  primaryInterstitial =
      platform::GameRun::Current().adNetworks().Primary().CreateInterstitial(primaryInterstitialId);
  platform::PrimaryAdEvents& events = primaryInterstitial->events;
  Listen(events.fetched, &AdsManager::HandleOnAdLoaded);
  Listen(events.fetchFailed, &AdsManager::HandleOnAdFailedToLoad);
  Listen(events.opening, &AdsManager::HandleOnAdOpened);
  Listen(events.closed, &AdsManager::HandleOnAdClosed);
  Listen(events.leavingApp, &AdsManager::HandleOnAdLeavingApplication);
  primaryInterstitialRequest = platform::AdRequest();
  primaryInterstitial->Fetch(primaryInterstitialRequest);
}

void AdsManager::RequestRewardedVideo() {
  platform::PrimaryVideoEvents& events = primaryRewardedVideo->events;
  Listen(events.fetched, &AdsManager::HandleRewardBasedVideoLoaded);
  Listen(events.fetchFailed, &AdsManager::HandleRewardBasedVideoFailedToLoad);
  Listen(events.opening, &AdsManager::HandleRewardBasedVideoOpened);
  Listen(events.playbackStarted, &AdsManager::HandleRewardBasedVideoStarted);
  Listen(events.earned, &AdsManager::HandleRewardBasedVideoRewarded);
  Listen(events.closed, &AdsManager::HandleRewardBasedVideoClosed);
  Listen(events.leavingApp, &AdsManager::HandleRewardBasedVideoLeftApplication);
  primaryVideoRequest = platform::AdRequest();
  primaryRewardedVideo->Fetch(primaryVideoRequest, primaryVideoId);
}

void AdsManager::ShowInterstitial() {
  ShowPrimaryInterstitial();
}

void AdsManager::ShowPrimaryInterstitial() {
  if (!primaryInterstitial) return;  // not started yet: nothing to show or fetch with
  if (primaryInterstitial->HasAd()) {
    primaryInterstitial->Present();
  } else {
    primaryInterstitial->Fetch(primaryInterstitialRequest);
  }
}

void AdsManager::IsVideoRewardAvailable() {
  DebugLog::Info("Is video reward available?");
  if (isVideoAvaiable()) {
    DebugLog::Info("Video reward is available!");
    VideoRewardIsReady();
  } else {
    DebugLog::Info("Video reward is not available!");
    VideoRewardNotReady();
  }
}

bool AdsManager::isVideoAvaiable() {
  DebugLog::Info("isVideoAvailable");
  return SecondaryVideoReady() || PrimaryVideoLoaded();
}

void AdsManager::ShowVideoReward() {
  rewardPlayer = false;
  if (SecondaryVideoReady()) {
    SecondaryShowVideo();
  } else if (PrimaryVideoLoaded()) {
    PrimaryShowVideo();
  } else {
    VideoRewardNotReady();
  }
}

void AdsManager::PrimaryShowVideo() {
  primaryVideoShowing = true;
  primaryRewardedVideo->Present();
}

void AdsManager::SecondaryShowVideo() {
  platform::GameRun::Current().adNetworks().Secondary().Play(
      secondaryVideoPlacementId, [self = platform::Ref<AdsManager>(this)](auto result) {
        if (self) self->HandleShowResultSecondary(result);
      });
}

bool AdsManager::SecondaryVideoReady() const {
  return platform::GameRun::Current().adNetworks().Secondary().HasVideo(secondaryVideoPlacementId);
}

bool AdsManager::PrimaryVideoLoaded() const {
  return primaryRewardedVideo && primaryRewardedVideo->HasAd();
}

void AdsManager::VideoRewarded() {
  DebugLog::Info("REWARDED ");
  videoRewarded->Invoke();
  Timer::Schedule(this, 1, [this] { IsVideoRewardAvailable(); });
}

void AdsManager::VideoRewardIsReady() {
  videoReady = true;
}

void AdsManager::VideoRewardNotReady() {
  videoReady = false;
}

void AdsManager::VideoRewardCanceled() {
  videoUnrewarded->Invoke();
}

}  // namespace bistro
