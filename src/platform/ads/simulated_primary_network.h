#pragma once

#include <memory>
#include <string>

#include "platform/ads/primary_ad_network.h"
#include "platform/core/ref.h"

namespace platform {

/// The primary network's simulated interstitial: in stock when AdSimulation says so at fetch.
class SimulatedInterstitial : public PrimaryInterstitial, public Living {
 public:
  explicit SimulatedInterstitial(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  void Fetch(const AdRequest& request) override;
  bool HasAd() const override { return hasAd_; }
  void Present() override;

 private:
  std::string adUnitId_;
  bool hasAd_ = false;
};

/// The primary network's simulated rewarded video: in stock when AdSimulation says so at fetch;
/// a video that cannot play (outcome Fail) reports a failed fetch. A watched video earns one
/// "Reward".
class SimulatedRewardedVideo : public PrimaryRewardedVideo, public Living {
 public:
  void Fetch(const AdRequest& request, const std::string& adUnitId) override;
  bool HasAd() const override { return hasAd_; }
  void Present() override;

 private:
  void End(bool watchedToEnd);

  bool hasAd_ = false;
};

/// The simulated primary network. It needs no application identifier.
class SimulatedPrimaryNetwork : public PrimaryAdNetwork {
 public:
  void Connect(const std::string& /*appId*/) override {}
  std::shared_ptr<PrimaryRewardedVideo> SharedRewardedVideo() override { return video_; }
  std::unique_ptr<PrimaryInterstitial> CreateInterstitial(const std::string& adUnitId) override {
    return std::make_unique<SimulatedInterstitial>(adUnitId);
  }

 private:
  std::shared_ptr<SimulatedRewardedVideo> video_ = std::make_shared<SimulatedRewardedVideo>();
};

}  // namespace platform
