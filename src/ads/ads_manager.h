#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"
#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// The game's one contact with the two advertising networks, authored into the first scene and
/// kept across every scene load. Rewarded videos come from the secondary network when it has
/// one, else from the primary; interstitials come from the primary.
///
/// Rewarded videos, for callers: if `videoReady` is false, tell the player no video is ready
/// and stop; otherwise clear the code listeners of `videoRewarded`, add the reward action and
/// call `Instance()->ShowVideoReward()`. The action runs once for every video that earns its
/// reward and stays registered until the next caller clears it; a skipped or failed video
/// pays nothing and tells the caller nothing.
class AdsManager : public platform::ComponentOf<AdsManager> {
 public:
  std::string privacyPolicyLink;
  std::string primaryAppId;
  std::string primaryInterstitialId;
  std::string primaryVideoId;
  std::string secondaryGameId;
  std::string secondaryVideoPlacementId = "rewardedVideo";

  /// True after a check found a video ready; false once a check, a show or a network failure
  /// finds none left on either network.
  static inline platform::RunStatic<bool> videoReady{false};
  /// Invoked once for every video that earns its reward; replaced when the manager starts.
  static inline platform::RunStatic<platform::GameEvent> videoRewarded{};
  /// Invoked for every video that ends without its reward: closed before its end, or one that
  /// could not be shown. The screen manager tells the player; the callers pay nothing.
  static inline platform::RunStatic<platform::GameEvent> videoUnrewarded{};

  /// The manager of the run, found in the loaded scenes when none is cached; nullptr when no
  /// scene holds one.
  static AdsManager* Instance();

  /// Same as ShowPrimaryInterstitial.
  void ShowInterstitial();
  /// Shows the fetched interstitial; without one, fetches again and shows nothing now.
  void ShowPrimaryInterstitial();
  /// Asks both networks and sets `videoReady`.
  void IsVideoRewardAvailable();
  /// Shows a rewarded video from the first network that has one; none: `videoReady` = false.
  void ShowVideoReward();
  /// Pays the reward: invokes `videoRewarded` and checks readiness again 1 s later. The
  /// networks' handlers call it once they have marked the video on screen as earned.
  void VideoRewarded();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void InitializeAds();
  void RequestInterstitial();
  void RequestRewardedVideo();
  void PrimaryShowVideo();
  void SecondaryShowVideo();
  bool isVideoAvaiable();
  void VideoRewardIsReady();
  void VideoRewardNotReady();
  void VideoRewardCanceled();
  bool SecondaryVideoReady() const;
  bool PrimaryVideoLoaded() const;

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const platform::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();
  void HandleShowResultSecondary(platform::SecondaryVideoResult result);

  template <class... Args>
  void Listen(platform::AdEvent<Args...>& event, void (AdsManager::*handler)(Args...));

  // A clone shares these until it starts; its own start replaces them.
  std::shared_ptr<platform::PrimaryInterstitial> primaryInterstitial;
  std::shared_ptr<platform::PrimaryRewardedVideo> primaryRewardedVideo;
  platform::AdRequest primaryInterstitialRequest;
  platform::AdRequest primaryVideoRequest;
  /// A primary video has been asked to play and has neither closed nor failed yet.
  bool primaryVideoShowing = false;

  /// The video shown last has earned its reward; cleared when the next one is shown, so the
  /// end of a paid video is never taken for one that paid nothing.
  static inline platform::RunStatic<bool> rewardPlayer{false};
  static inline platform::RunStatic<platform::Ref<AdsManager>> instance{};
};

}  // namespace bistro
