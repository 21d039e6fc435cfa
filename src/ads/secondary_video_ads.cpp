/*
 * Plays the secondary network's videos and translates the single result of each show into the
 * shared outcomes. It keeps no state about the video: readiness is asked of the network each time.
 */
#include "ads/secondary_video_ads.h"

#include "ads/primary_video_ads.h"
#include "platform/ads/ad_networks.h"
#include "platform/core/ref.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace bistro {

using platform::DebugLog;

void SecondaryVideoAds::Connect() const {
  platform::GameRun::Current().adNetworks().Secondary().Connect(secondaryGameId_);
}

bool SecondaryVideoAds::SecondaryVideoReady() const {
  return platform::GameRun::Current().adNetworks().Secondary().HasVideo(secondaryVideoPlacementId_);
}

// The result of a show that ends after the manager has gone is dropped.
void SecondaryVideoAds::SecondaryShowVideo() {
  platform::GameRun::Current().adNetworks().Secondary().Play(
      secondaryVideoPlacementId_,
      [this, owner = platform::Ref<platform::Component>(&owner_)](auto result) {
        // This part is a member of the owner, so the check must come before any use of `this`.
        if (owner) HandleShowResultSecondary(result);
      });
}

void SecondaryVideoAds::HandleShowResultSecondary(platform::SecondaryVideoResult result) {
  switch (result) {
    case platform::SecondaryVideoResult::Finished:
      DebugLog::Info("Video completed - Offer a reward to the player");
      outcomes_.Earned();
      // Connects again once the reward has been paid; the other two results do not.
      Connect();
      break;
    case platform::SecondaryVideoResult::Skipped:
      DebugLog::Warning("Video was skipped - Do NOT reward the player");
      // A skip takes the same path as a closed primary video, while a failure cancels directly.
      outcomes_.Ended();
      break;
    case platform::SecondaryVideoResult::Failed:
      DebugLog::Error("Video failed to show");
      outcomes_.VideoRewardCanceled();
      // A video still fetched on the primary network keeps the offer open.
      if (!primary_.PrimaryVideoLoaded()) outcomes_.VideoRewardNotReady();
      break;
  }
}

}  // namespace bistro
