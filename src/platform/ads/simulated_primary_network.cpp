/*
 * Simulates the primary network with one stock flag per advertisement: Fetch sets it and reports,
 * Present uses it up and plays. Headless, Present reports everything through closed before it
 * returns; with the overlay, the closing events come later.
 */
#include "platform/ads/simulated_primary_network.h"

#include "platform/ads/ad_simulation.h"
#include "platform/ads/simulated_playback.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

constexpr const char* kNoAdUnit = "no ad unit identifier was given";
constexpr const char* kNoInterstitial = "no interstitial in stock";
constexpr const char* kNoVideo = "no rewarded video in stock";
constexpr const char* kCannotPlay = "the rewarded video could not be played";

}  // namespace

void SimulatedInterstitial::Fetch(const AdRequest& /*request*/) {
  // An empty identifier fails whatever the stock is, and its message takes precedence below.
  hasAd_ = !adUnitId_.empty() && GameRun::Current().adSimulation().interstitialReady;
  if (hasAd_) {
    events.fetched.Invoke();
  } else {
    events.fetchFailed.Invoke(adUnitId_.empty() ? kNoAdUnit : kNoInterstitial);
  }
}

void SimulatedInterstitial::Present() {
  if (!hasAd_) return;
  // Used up before any listener runs, so a listener that fetches again keeps its new stock.
  hasAd_ = false;
  events.opening.Invoke();
  // The overlay can outlive this object; the reference then tests false and nothing is reported.
  PlaySimulatedAd(AdKind::Interstitial, [self = Ref<SimulatedInterstitial>(this)](bool) {
    if (self) self->events.closed.Invoke();
  });
}

void SimulatedRewardedVideo::Fetch(const AdRequest& /*request*/, const std::string& adUnitId) {
  hasAd_ = !adUnitId.empty() && GameRun::Current().adSimulation().PrimaryVideoReady();
  if (hasAd_) {
    events.fetched.Invoke();
  } else {
    events.fetchFailed.Invoke(adUnitId.empty() ? kNoAdUnit : kNoVideo);
  }
}

void SimulatedRewardedVideo::Present() {
  if (!hasAd_) return;
  hasAd_ = false;
  // Checked before the opening events, so a video that cannot play reports neither opening nor
  // closed.
  if (SimulatedPlaybackFails()) {
    events.fetchFailed.Invoke(kCannotPlay);
    return;
  }
  events.opening.Invoke();
  events.playbackStarted.Invoke();
  PlaySimulatedAd(AdKind::RewardedVideo,
                  [self = Ref<SimulatedRewardedVideo>(this)](bool watchedToEnd) {
                    if (self) self->End(watchedToEnd);
                  });
}

void SimulatedRewardedVideo::End(bool watchedToEnd) {
  if (watchedToEnd) events.earned.Invoke(AdReward{"Reward", 1});
  events.closed.Invoke();
}

}  // namespace platform
