#pragma once

#include <memory>
#include <string>

#include "ads/video_outcomes.h"
#include "platform/ads/primary_ad_network.h"
#include "platform/core/component.h"

namespace bistro {

class SecondaryVideoAds;

/// The primary network's rewarded video: fetched at the start and again after every close,
/// shown when the secondary network has none.
class PrimaryVideoAds {
 public:
  PrimaryVideoAds(platform::Component& owner, VideoOutcomes& outcomes,
                  const SecondaryVideoAds& secondary, const std::string& primaryVideoId)
      : owner_(owner),
        outcomes_(outcomes),
        secondary_(secondary),
        primaryVideoId_(primaryVideoId) {}
  PrimaryVideoAds(const PrimaryVideoAds&) = delete;
  PrimaryVideoAds& operator=(const PrimaryVideoAds&) = delete;

  /// Takes the network's shared video, hears its news and fetches it.
  void RequestRewardedVideo(std::shared_ptr<platform::PrimaryRewardedVideo> video);
  bool PrimaryVideoLoaded() const;
  void PrimaryShowVideo();

 private:
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const platform::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  platform::Component& owner_;
  VideoOutcomes& outcomes_;
  const SecondaryVideoAds& secondary_;
  const std::string& primaryVideoId_;
  std::shared_ptr<platform::PrimaryRewardedVideo> primaryRewardedVideo;
  platform::AdRequest primaryVideoRequest;
  /// A video has been asked to play and has neither closed nor failed yet.
  bool primaryVideoShowing = false;
};

}  // namespace bistro
