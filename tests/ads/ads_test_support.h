#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ad_network_doubles.h"
#include "ads/ads_manager.h"
#include "engine_fixture.h"
#include "platform/ads/ad_networks.h"
#include "platform/log/debug_log.h"

namespace ads_test {

using bistro::AdsManager;
using platform::LogLevel;

/// A run whose ads manager talks to network doubles. Every log line is captured.
class AdsManagerTest : public testing_support::EngineTest {
 protected:
  AdsManagerTest() {
    auto primaryNetwork = std::make_unique<FakePrimaryNetwork>(calls);
    auto secondaryNetwork = std::make_unique<FakeSecondaryNetwork>(calls);
    primary = primaryNetwork.get();
    secondary = secondaryNetwork.get();
    engine.adNetworks().Install(std::move(primaryNetwork));
    engine.adNetworks().Install(std::move(secondaryNetwork));
  }

  /// Loads the first scene with the manager on an object named "Ads"; it starts in that frame.
  AdsManager& StartManager() {
    LoadScene("First", [](platform::Scene& scene) { AddManager(scene.CreateRoot("Ads")); });
    return *AdsManager::Instance();
  }

  static AdsManager& AddManager(platform::ScreenObject& object) {
    auto& manager = object.Add<AdsManager>();
    manager.primaryAppId = "app-1";
    manager.primaryInterstitialId = "interstitial-1";
    manager.primaryVideoId = "video-1";
    manager.secondaryGameId = "game-1";
    return manager;
  }

  /// The caller's side of a rewarded video: when one is ready, clears the earlier listeners,
  /// adds `reward` (by default one more coin in `paid`) and asks for the video.
  bool OfferVideo(std::function<void()> reward = {}) {
    if (!AdsManager::videoReady) return false;
    AdsManager::videoRewarded->RemoveAllCallbacks();
    AdsManager::videoRewarded->AddCallback(reward ? std::move(reward) : [this] { ++paid; });
    AdsManager::Instance()->ShowVideoReward();
    return true;
  }

  /// Stocks the chosen networks and lets the manager check, so a video is on offer.
  void StockVideos(bool onPrimary, bool onSecondary) {
    primary->video->hasAd = onPrimary;
    secondary->hasVideo = onSecondary;
    AdsManager::Instance()->IsVideoRewardAvailable();
  }

  bool Logged(const std::string& text, LogLevel level = LogLevel::Info) const {
    return log.Contains(text, level);
  }

  Calls calls;
  FakePrimaryNetwork* primary = nullptr;
  FakeSecondaryNetwork* secondary = nullptr;
  int paid = 0;
  platform::ScopedLogCapture log;
};

}  // namespace ads_test
