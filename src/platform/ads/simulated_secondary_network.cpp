/*
 * Looks at the stock on each question and plays one video at a time: Play raises a flag that
 * HasVideo reads and the ending lowers.
 */
#include "platform/ads/simulated_secondary_network.h"

#include "platform/ads/ad_simulation.h"
#include "platform/ads/simulated_playback.h"
#include "platform/run/game_run.h"

namespace platform {

bool SimulatedSecondaryNetwork::HasVideo(const std::string& placementId) const {
  return connected_ && !playing_ && !placementId.empty() &&
         GameRun::Current().adSimulation().SecondaryVideoReady();
}

void SimulatedSecondaryNetwork::Play(const std::string& placementId, Ended ended) {
  // A second Play during a video fails here at once and leaves the first running.
  if (!HasVideo(placementId) || SimulatedPlaybackFails()) {
    ended(SecondaryVideoResult::Failed);
    return;
  }
  playing_ = true;
  PlaySimulatedAd(AdKind::RewardedVideo, [self = Ref<SimulatedSecondaryNetwork>(this),
                                          ended](bool watchedToEnd) {
    if (!self) return;
    // Lowered before the callback, which may therefore start the next video itself.
    self->playing_ = false;
    ended(watchedToEnd ? SecondaryVideoResult::Finished : SecondaryVideoResult::Skipped);
  });
}

}  // namespace platform
