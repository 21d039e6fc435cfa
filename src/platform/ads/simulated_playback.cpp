/*
 * Chooses between the overlay and an immediate end. The headless branch counts Fail as watched to
 * the end, so callers must ask SimulatedPlaybackFails first.
 */
#include "platform/ads/simulated_playback.h"

#include "platform/ads/ad_simulation.h"
#include "platform/run/game_run.h"

namespace platform {

void PlaySimulatedAd(AdKind kind, AdOverlay::Ended ended) {
  const AdSimulation& simulation = GameRun::Current().adSimulation();
  if (simulation.interactive) {
    AdOverlay::Show(kind, std::move(ended));
    return;
  }
  ended(simulation.outcome != AdSimulation::Outcome::Skip);
}

bool SimulatedPlaybackFails() {
  return GameRun::Current().adSimulation().outcome == AdSimulation::Outcome::Fail;
}

}  // namespace platform
