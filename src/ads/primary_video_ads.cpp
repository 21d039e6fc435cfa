/*
 * Fetches and plays the primary network's rewarded video and turns its news into outcomes shared
 * with the secondary network. `RequestRewardedVideo` has to run before a show, as it supplies the
 * video object. `primaryVideoShowing` then separates a failure of the video being played from a
 * failure to fetch the next one, because both arrive as the same event.
 */
#include "ads/primary_video_ads.h"

#include <fmt/format.h>

#include "ads/ad_listen.h"
#include "ads/secondary_video_ads.h"
#include "common/timer.h"
#include "platform/log/debug_log.h"

namespace bistro {

using platform::DebugLog;

// The listeners are attached before the fetch, so even an immediate result reaches them.
void PrimaryVideoAds::RequestRewardedVideo(std::shared_ptr<platform::PrimaryRewardedVideo> video) {
  primaryRewardedVideo = std::move(video);
  platform::PrimaryVideoEvents& events = primaryRewardedVideo->events;
  Listen(events.fetched, *this, &PrimaryVideoAds::HandleRewardBasedVideoLoaded, owner_);
  Listen(events.fetchFailed, *this, &PrimaryVideoAds::HandleRewardBasedVideoFailedToLoad, owner_);
  Listen(events.opening, *this, &PrimaryVideoAds::HandleRewardBasedVideoOpened, owner_);
  Listen(events.playbackStarted, *this, &PrimaryVideoAds::HandleRewardBasedVideoStarted, owner_);
  Listen(events.earned, *this, &PrimaryVideoAds::HandleRewardBasedVideoRewarded, owner_);
  Listen(events.closed, *this, &PrimaryVideoAds::HandleRewardBasedVideoClosed, owner_);
  Listen(events.leavingApp, *this, &PrimaryVideoAds::HandleRewardBasedVideoLeftApplication, owner_);
  primaryVideoRequest = platform::AdRequest();
  primaryRewardedVideo->Fetch(primaryVideoRequest, primaryVideoId_);
}

// False until `RequestRewardedVideo` has supplied the video, so it can be asked before the manager
// starts.
bool PrimaryVideoAds::PrimaryVideoLoaded() const {
  return primaryRewardedVideo && primaryRewardedVideo->HasAd();
}

// Call only when `PrimaryVideoLoaded` is true, as the pointer is not checked here. The flag is set
// before `Present` so that a failure reported during that call already counts as this video's.
void PrimaryVideoAds::PrimaryShowVideo() {
  primaryVideoShowing = true;
  primaryRewardedVideo->Present();
}

void PrimaryVideoAds::HandleRewardBasedVideoLoaded() {
  DebugLog::Info("HandleRewardBasedVideoLoaded event received");
}

void PrimaryVideoAds::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  DebugLog::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  // The video being shown could not play: it paid nothing.
  if (primaryVideoShowing) {
    // Cleared first, so a second failure event does not cancel the same video twice. When only a
    // fetch in the background fails, the flag is already false and nothing is canceled.
    primaryVideoShowing = false;
    outcomes_.VideoRewardCanceled();
  }
  // A video still waiting on the secondary network keeps the offer open.
  if (!secondary_.SecondaryVideoReady()) outcomes_.VideoRewardNotReady();
}

void PrimaryVideoAds::HandleRewardBasedVideoOpened() {
  DebugLog::Info("HandleRewardBasedVideoOpened event received");
}

void PrimaryVideoAds::HandleRewardBasedVideoStarted() {
  DebugLog::Info("HandleRewardBasedVideoStarted event received");
}

// Leaves `primaryVideoShowing` set: a reward does not end the video, only its close or failure
// does.
void PrimaryVideoAds::HandleRewardBasedVideoRewarded(const platform::AdReward& reward) {
  DebugLog::Info(fmt::format("HandleRewardBasedVideoRewarded event received for {} {}",
                             reward.amount, reward.type));
  outcomes_.Earned();
}

void PrimaryVideoAds::HandleRewardBasedVideoClosed() {
  DebugLog::Info("HandleRewardBasedVideoClosed event received");
  // Has to be cleared before the fetch below; otherwise a failure of that fetch would be taken for
  // a failure of the video that just closed.
  primaryVideoShowing = false;
  primaryRewardedVideo->Fetch(primaryVideoRequest, primaryVideoId_);
  // The network may tell of the reward just after the close, so the video counts as unpaid
  // only when no reward has come by the next frame.
  Timer::Schedule(&owner_, 0, [this] { outcomes_.Ended(); });
}

void PrimaryVideoAds::HandleRewardBasedVideoLeftApplication() {
  DebugLog::Info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace bistro
