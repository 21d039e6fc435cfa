#pragma once

#include <memory>
#include <string>

#include "platform/ads/primary_ad_network.h"
#include "platform/core/component.h"

namespace bistro {

/// The primary network's interstitials: one fetched at the start, shown when a scene change
/// asks for it and fetched again after every close, or at a show that finds none in stock.
class InterstitialAds {
 public:
  explicit InterstitialAds(platform::Component& owner) : owner_(owner) {}
  InterstitialAds(const InterstitialAds&) = delete;
  InterstitialAds& operator=(const InterstitialAds&) = delete;

  /// Creates the interstitial of the ad unit, hears its news and fetches it.
  void RequestInterstitial(const std::string& adUnitId);
  /// Shows the fetched interstitial; without one, fetches again and shows nothing now.
  void Show();

 private:
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

  platform::Component& owner_;
  std::shared_ptr<platform::PrimaryInterstitial> primaryInterstitial;
  platform::AdRequest primaryInterstitialRequest;
};

}  // namespace bistro
