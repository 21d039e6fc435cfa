/*
 * Tracks through rewardPlayer whether the video on screen has paid: Showing clears it, Earned sets
 * it before telling the manager, and Ended invokes videoUnrewarded only if it is still clear.
 */
#include "ads/video_outcomes.h"

#include "ads/ads_manager.h"

namespace bistro {

void VideoOutcomes::Showing() {
  rewardPlayer = false;
}

void VideoOutcomes::Earned() {
  rewardPlayer = true;
  manager_.VideoRewarded();
}

void VideoOutcomes::VideoRewardCanceled() {
  AdsManager::videoUnrewarded->Invoke();
}

void VideoOutcomes::Ended() {
  if (!rewardPlayer) VideoRewardCanceled();
}

void VideoOutcomes::VideoRewardIsReady() {
  AdsManager::videoReady = true;
}

void VideoOutcomes::VideoRewardNotReady() {
  AdsManager::videoReady = false;
}

}  // namespace bistro
