/*
 * Declares the part that offers and plays the secondary network's videos, working on references to
 * its manager's outcomes, authored ids and primary counterpart.
 */
#pragma once

#include <string>

#include "ads/video_outcomes.h"
#include "platform/ads/secondary_ad_network.h"
#include "platform/core/component.h"

namespace bistro {

// Each video part refers to the other, so their headers only declare the other class and the
// sources include it.
class PrimaryVideoAds;

/// The secondary network's rewarded videos, asked first for every video, of one placement.
class SecondaryVideoAds {
 public:
  // Only binds references; nothing may be called through them here, as the manager is still under
  // construction.
  SecondaryVideoAds(platform::Component& owner, VideoOutcomes& outcomes,
                    const PrimaryVideoAds& primary, const std::string& secondaryGameId,
                    const std::string& secondaryVideoPlacementId)
      : owner_(owner),
        outcomes_(outcomes),
        primary_(primary),
        secondaryGameId_(secondaryGameId),
        secondaryVideoPlacementId_(secondaryVideoPlacementId) {}
  // A copy would stay bound to the first manager's parts and strings.
  SecondaryVideoAds(const SecondaryVideoAds&) = delete;
  SecondaryVideoAds& operator=(const SecondaryVideoAds&) = delete;

  /// Starts the network for the game.
  void Connect() const;
  bool SecondaryVideoReady() const;
  void SecondaryShowVideo();

 private:
  void HandleShowResultSecondary(platform::SecondaryVideoResult result);

  platform::Component& owner_;
  VideoOutcomes& outcomes_;
  const PrimaryVideoAds& primary_;
  // Refers to the manager's own string, so a value authored after construction is still seen.
  const std::string& secondaryGameId_;
  const std::string& secondaryVideoPlacementId_;
};

}  // namespace bistro
