/*
 * Chooses between an overlay the player closes and an immediate scripted ending. Headless, Fail
 * counts as watched here, so video callers ask SimulatedPlaybackFails first.
 */
#include "platform/ads/simulated_playback.h"

#include "platform/ads/ad_simulation.h"

namespace platform {

void PlaySimulatedAd(AdKind kind, AdOverlay::Ended ended) {
  if (AdSimulation::interactive) {
    AdOverlay::Show(kind, std::move(ended));
    return;
  }
  ended(AdSimulation::outcome.get() != AdSimulation::Outcome::Skip);
}

bool SimulatedPlaybackFails() {
  return AdSimulation::outcome.get() == AdSimulation::Outcome::Fail;
}

}  // namespace platform
