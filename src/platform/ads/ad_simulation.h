#pragma once

#include <optional>

#include "platform/core/run_static.h"

namespace platform {

/// How the simulated advertising networks behave: whether they have advertisements in stock and
/// how a shown advertisement ends. Scripts and tests set it; every run starts headless, with no
/// rewarded video in stock, interstitials in stock and advertisements that play to the end.
///
/// Readiness: `videoReady` stocks rewarded videos on both networks; a per-network override, when
/// set, replaces it for that network. The primary network takes stock when it fetches (a video
/// fetched while none is in stock stays missing until the next fetch); the secondary network
/// looks at the stock whenever it is asked.
struct AdSimulation {
  enum class Outcome { Finish, Skip, Fail };

  static inline RunStatic<bool> videoReady{false};
  static inline RunStatic<std::optional<bool>> primaryVideoReady{};
  static inline RunStatic<std::optional<bool>> secondaryVideoReady{};
  static inline RunStatic<bool> interstitialReady{true};
  /// Headless: how every shown advertisement ends. In the window only Fail applies (the video
  /// cannot play); otherwise the player's close decides.
  static inline RunStatic<Outcome> outcome{Outcome::Finish};
  /// True in the window: a shown advertisement is a full-screen overlay that ends when the player
  /// closes it.
  static inline RunStatic<bool> interactive{false};

  /// The window's setting, made once its run has begun: overlays, and videos in stock from the
  /// start so a player can watch one (a script may still take them away).
  static void PlayInWindow() {
    interactive = true;
    videoReady = true;
  }
  static bool PrimaryVideoReady() { return primaryVideoReady.get().value_or(videoReady.get()); }
  static bool SecondaryVideoReady() { return secondaryVideoReady.get().value_or(videoReady.get()); }

  AdSimulation() = delete;
};

}  // namespace platform
