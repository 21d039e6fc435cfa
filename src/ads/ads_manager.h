#pragma once

#include <string>

#include "ads/interstitial_ads.h"
#include "ads/primary_video_ads.h"
#include "ads/secondary_video_ads.h"
#include "ads/video_outcomes.h"
#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// The game's one contact with the two advertising networks, authored into the first scene and
/// kept across every scene load. Rewarded videos come from the secondary network when it has
/// one, else from the primary; interstitials come from the primary. Each network's kind of
/// advertisement is a part of its own; how a video ends is one more, shared by both networks.
///
/// Rewarded videos, for callers: if `videoReady` is false, tell the player no video is ready
/// and stop; otherwise clear the code listeners of `videoRewarded`, add the reward action and
/// call `Instance()->ShowVideoReward()`. The action runs once for every video that earns its
/// reward and stays registered until the next caller clears it; a skipped or failed video
/// pays nothing and tells the caller nothing.
class AdsManager : public platform::ComponentOf<AdsManager> {
 public:
  // Authored; the copy constructor copies each of them.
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

  AdsManager() = default;
  /// A copy has the authored fields and parts of its own, which reach the networks once it
  /// starts.
  AdsManager(const AdsManager& other);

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
  bool isVideoAvaiable();

  InterstitialAds interstitials_{*this};
  VideoOutcomes outcomes_{*this};
  PrimaryVideoAds primaryVideos_{*this, outcomes_, secondaryVideos_, primaryVideoId};
  SecondaryVideoAds secondaryVideos_{*this, outcomes_, primaryVideos_, secondaryGameId,
                                     secondaryVideoPlacementId};

  static inline platform::RunStatic<platform::Ref<AdsManager>> instance{};
};

}  // namespace bistro
