/*
 * Keeps one interstitial object in use for the whole run: fetch, present, and fetch again once it
 * closes. Of the network's news only the close leads to an action; the other handlers just log.
 */
#include "ads/interstitial_ads.h"

#include "ads/ad_listen.h"
#include "platform/ads/ad_networks.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace bistro {

using platform::DebugLog;

// The handlers are attached before the first fetch, so that its result cannot arrive unheard. They
// are tied to `owner_`, the component that holds this part.
void InterstitialAds::RequestInterstitial(const std::string& adUnitId) {
  primaryInterstitial =
      platform::GameRun::Current().adNetworks().Primary().CreateInterstitial(adUnitId);
  platform::PrimaryAdEvents& events = primaryInterstitial->events;
  Listen(events.fetched, *this, &InterstitialAds::HandleOnAdLoaded, owner_);
  Listen(events.fetchFailed, *this, &InterstitialAds::HandleOnAdFailedToLoad, owner_);
  Listen(events.opening, *this, &InterstitialAds::HandleOnAdOpened, owner_);
  Listen(events.closed, *this, &InterstitialAds::HandleOnAdClosed, owner_);
  Listen(events.leavingApp, *this, &InterstitialAds::HandleOnAdLeavingApplication, owner_);
  primaryInterstitialRequest = platform::AdRequest();
  primaryInterstitial->Fetch(primaryInterstitialRequest);
}

void InterstitialAds::Show() {
  if (!primaryInterstitial) return;  // not started yet: nothing to show or fetch with
  if (primaryInterstitial->HasAd()) {
    primaryInterstitial->Present();
  } else {
    // This is also the retry after a failed fetch, since the failure handler does not fetch again
    // itself.
    primaryInterstitial->Fetch(primaryInterstitialRequest);
  }
}

void InterstitialAds::HandleOnAdLoaded() {
  DebugLog::Info("HandleAdLoaded event received");
}

void InterstitialAds::HandleOnAdFailedToLoad(const std::string& message) {
  DebugLog::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void InterstitialAds::HandleOnAdOpened() {
  DebugLog::Info("HandleAdOpened event received");
}

// Fetches with the same object and request, so the listeners attached at the start keep serving
// every later advertisement.
void InterstitialAds::HandleOnAdClosed() {
  DebugLog::Info("HandleAdClosed event received");
  primaryInterstitial->Fetch(primaryInterstitialRequest);
}

void InterstitialAds::HandleOnAdLeavingApplication() {
  DebugLog::Info("HandleAdLeftApplication event received");
}

}  // namespace bistro
