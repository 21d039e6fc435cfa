/*
 * Starts both advertising networks and decides which of them serves each request. Starting the
 * manager connects the networks and fetches the first advertisements, so shows are useful only
 * after that. A check or a show of a rewarded video asks the secondary network first and the
 * primary one next, and reports what it finds to the shared outcomes part. A video that earns its
 * reward comes back through `VideoRewarded`, which runs the callers' action and plans the next
 * check.
 */
#include "ads/ads_manager.h"

#include "common/timer.h"
#include "platform/ads/ad_networks.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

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

// The parts are left out on purpose of the list: they hold references into their own manager and
// cannot be copied, so their default initializers bind new ones to this object. A new authored
// field has to be added here by hand.
AdsManager::AdsManager(const AdsManager& other)
    : ComponentOf(other),
      privacyPolicyLink(other.privacyPolicyLink),
      primaryAppId(other.primaryAppId),
      primaryInterstitialId(other.primaryInterstitialId),
      primaryVideoId(other.primaryVideoId),
      secondaryGameId(other.secondaryGameId),
      secondaryVideoPlacementId(other.secondaryVideoPlacementId) {}

// A failed search is not remembered: while no manager is found, each call searches the scenes
// again.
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
  // Listeners added before the manager starts are lost with the old event.
  videoRewarded = platform::GameEvent();
}

// The primary network is connected with its app id before a video or an interstitial is requested
// from it.
void AdsManager::InitializeAds() {
  platform::PrimaryAdNetwork& primary = platform::GameRun::Current().adNetworks().Primary();
  primary.Connect(primaryAppId);
  primaryVideos_.RequestRewardedVideo(primary.SharedRewardedVideo());
  secondaryVideos_.Connect();
  interstitials_.RequestInterstitial(primaryInterstitialId);
}

void AdsManager::ShowInterstitial() {
  ShowPrimaryInterstitial();
}

void AdsManager::ShowPrimaryInterstitial() {
  interstitials_.Show();
}

// Returns nothing despite its name; the answer goes to the outcomes part.
void AdsManager::IsVideoRewardAvailable() {
  DebugLog::Info("Is video reward available?");
  if (isVideoAvaiable()) {
    DebugLog::Info("Video reward is available!");
    outcomes_.VideoRewardIsReady();
  } else {
    DebugLog::Info("Video reward is not available!");
    outcomes_.VideoRewardNotReady();
  }
}

// Keeps the same order as `ShowVideoReward`; the primary network is asked only when the secondary
// has no video.
bool AdsManager::isVideoAvaiable() {
  DebugLog::Info("isVideoAvailable");
  return secondaryVideos_.SecondaryVideoReady() || primaryVideos_.PrimaryVideoLoaded();
}

void AdsManager::ShowVideoReward() {
  // Comes before either network is asked to play, so it precedes any outcome this show reports.
  outcomes_.Showing();
  if (secondaryVideos_.SecondaryVideoReady()) {
    secondaryVideos_.SecondaryShowVideo();
  } else if (primaryVideos_.PrimaryVideoLoaded()) {
    primaryVideos_.PrimaryShowVideo();
  } else {
    outcomes_.VideoRewardNotReady();
  }
}

void AdsManager::VideoRewarded() {
  DebugLog::Info("REWARDED ");
  videoRewarded->Invoke();
  // The check runs after the reward action, so readiness follows what the networks hold a second
  // later, not at the moment of the reward.
  Timer::Schedule(this, 1, [this] { IsVideoRewardAvailable(); });
}

}  // namespace bistro
