#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_event.h"

namespace platform {

/// What a fetch asks the primary network for. The game asks for nothing special, so it carries
/// no options; one is built once and reused for every fetch.
struct AdRequest {};

/// What a rewarded video says the player has earned.
struct AdReward {
  std::string type;
  double amount = 0;
};

/// The news every primary-network advertisement reports, on the main thread.
struct PrimaryAdEvents {
  AdEvent<> fetched;                        // an advertisement is in stock
  AdEvent<const std::string&> fetchFailed;  // none came; the message says why
  AdEvent<> opening;                        // it is about to cover the screen
  AdEvent<> closed;                         // it is gone and the game is back
  AdEvent<> leavingApp;                     // the player followed it out of the game
};

/// A rewarded video also reports that it plays and that it has been earned.
struct PrimaryVideoEvents : PrimaryAdEvents {
  AdEvent<> playbackStarted;
  AdEvent<const AdReward&> earned;
};

/// A full-screen advertisement between two screens, for one ad unit.
class PrimaryInterstitial {
 public:
  virtual ~PrimaryInterstitial() = default;
  /// Asks for an advertisement; `fetched` or `fetchFailed` follows.
  virtual void Fetch(const AdRequest& request) = 0;
  /// True while a fetched advertisement waits to be presented.
  virtual bool HasAd() const = 0;
  /// Puts the fetched advertisement on screen and uses it up; does nothing without one.
  virtual void Present() = 0;

  PrimaryAdEvents events;
};

/// The network's one rewarded-video slot, shared by the whole game.
class PrimaryRewardedVideo {
 public:
  virtual ~PrimaryRewardedVideo() = default;
  /// Asks for a video of the ad unit; `fetched` or `fetchFailed` follows.
  virtual void Fetch(const AdRequest& request, const std::string& adUnitId) = 0;
  /// True while a fetched video waits to be presented.
  virtual bool HasAd() const = 0;
  /// Plays the fetched video and uses it up; does nothing without one. `earned` comes before
  /// `closed` when the player watched enough of it.
  virtual void Present() = 0;

  PrimaryVideoEvents events;
};

/// The first advertising network: interstitials and rewarded videos by ad-unit identifier.
class PrimaryAdNetwork {
 public:
  virtual ~PrimaryAdNetwork() = default;
  /// Starts the network for the application; call before fetching.
  virtual void Connect(const std::string& appId) = 0;
  /// The shared rewarded-video slot; the same one on every call.
  virtual std::shared_ptr<PrimaryRewardedVideo> SharedRewardedVideo() = 0;
  /// A new interstitial for the ad unit; it fetches nothing until asked.
  virtual std::unique_ptr<PrimaryInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace platform
