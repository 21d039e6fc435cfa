#pragma once

#include <optional>

namespace platform {

/// How the simulated advertising networks behave: whether they have advertisements in stock and
/// how a shown advertisement ends. Scripts and tests set it; the run owns it
/// (GameRun::adSimulation()) and starts headless, with no rewarded video in stock, interstitials
/// in stock and advertisements that play to the end.
///
/// Readiness: `videoReady` stocks rewarded videos on both networks; a per-network override, when
/// set, replaces it for that network. The primary network takes stock when it fetches (a video
/// fetched while none is in stock stays missing until the next fetch); the secondary network
/// looks at the stock whenever it is asked.
struct AdSimulation {
  enum class Outcome { Finish, Skip, Fail };

  bool videoReady = false;
  std::optional<bool> primaryVideoReady;
  std::optional<bool> secondaryVideoReady;
  bool interstitialReady = true;
  /// Headless: how every shown advertisement ends. In the window only Fail applies (the video
  /// cannot play); otherwise the player's close decides.
  Outcome outcome = Outcome::Finish;
  /// True in the window: a shown advertisement is a full-screen overlay that ends when the player
  /// closes it.
  bool interactive = false;

  /// The window's setting, made once its run has begun: overlays, and videos in stock from the
  /// start so a player can watch one (a script may still take them away).
  void PlayInWindow() {
    interactive = true;
    videoReady = true;
  }
  bool PrimaryVideoReady() const { return primaryVideoReady.value_or(videoReady); }
  bool SecondaryVideoReady() const { return secondaryVideoReady.value_or(videoReady); }
};

}  // namespace platform
