#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"

namespace ads_test {

/// What the doubles were asked, in order ("connect primary test-app", "fetch video v-1", ...).
using Calls = std::vector<std::string>;

/// A rewarded video whose stock the test sets and whose news the test raises.
class FakeRewardedVideo : public platform::PrimaryRewardedVideo {
 public:
  explicit FakeRewardedVideo(Calls& calls) : calls_(calls) {}
  void Fetch(const platform::AdRequest&, const std::string& adUnitId) override {
    calls_.push_back("fetch video " + adUnitId);
  }
  bool HasAd() const override { return hasAd; }
  void Present() override {
    calls_.push_back("present video");
    hasAd = false;
  }
  bool hasAd = false;

 private:
  Calls& calls_;
};

class FakeInterstitial : public platform::PrimaryInterstitial {
 public:
  FakeInterstitial(Calls& calls, bool& hasAd) : calls_(calls), hasAd_(hasAd) {}
  void Fetch(const platform::AdRequest&) override { calls_.push_back("fetch interstitial"); }
  bool HasAd() const override { return hasAd_; }
  void Present() override {
    calls_.push_back("present interstitial");
    hasAd_ = false;
  }

 private:
  Calls& calls_;
  bool& hasAd_;
};

/// Keeps the interstitials it creates reachable by the test (the manager owns them).
class FakePrimaryNetwork : public platform::PrimaryAdNetwork {
 public:
  explicit FakePrimaryNetwork(Calls& calls)
      : video(std::make_shared<FakeRewardedVideo>(calls)), calls_(calls) {}
  void Connect(const std::string& appId) override { calls_.push_back("connect primary " + appId); }
  std::shared_ptr<platform::PrimaryRewardedVideo> SharedRewardedVideo() override { return video; }
  std::unique_ptr<platform::PrimaryInterstitial> CreateInterstitial(
      const std::string& adUnitId) override {
    calls_.push_back("create interstitial " + adUnitId);
    auto made = std::make_unique<FakeInterstitial>(calls_, interstitialHasAd);
    interstitial = made.get();
    return made;
  }

  std::shared_ptr<FakeRewardedVideo> video;
  FakeInterstitial* interstitial = nullptr;
  bool interstitialHasAd = false;

 private:
  Calls& calls_;
};

/// A secondary network whose stock the test sets; a video plays until the test ends it.
class FakeSecondaryNetwork : public platform::SecondaryAdNetwork {
 public:
  explicit FakeSecondaryNetwork(Calls& calls) : calls_(calls) {}
  void Connect(const std::string& gameId) override {
    calls_.push_back("connect secondary " + gameId);
  }
  bool HasVideo(const std::string& placementId) const override {
    return hasVideo && placementId == readyPlacement;
  }
  void Play(const std::string& placementId, Ended ended) override {
    calls_.push_back("play " + placementId);
    playing = std::move(ended);
  }
  /// Ends the video on screen as the network would report it.
  void End(platform::SecondaryVideoResult result) {
    Ended ended = std::move(playing);
    playing = nullptr;
    if (ended) ended(result);
  }

  bool hasVideo = false;
  std::string readyPlacement = "rewardedVideo";
  Ended playing;

 private:
  Calls& calls_;
};

}  // namespace ads_test
