#pragma once

#include "platform/core/run_static.h"

namespace bistro {

class AdsManager;

/// How the rewarded video on screen ends, whichever network shows it, and what the game hears
/// of it: the readiness flag, the reward a video earns, and the news of one that paid nothing.
class VideoOutcomes {
 public:
  explicit VideoOutcomes(AdsManager& manager) : manager_(manager) {}
  VideoOutcomes(const VideoOutcomes&) = delete;
  VideoOutcomes& operator=(const VideoOutcomes&) = delete;

  /// A video is about to show; it has earned nothing yet.
  void Showing();
  /// The video on screen has earned its reward: the manager pays it.
  void Earned();
  /// The video on screen ended without its reward, or could not be shown.
  void VideoRewardCanceled();
  /// The video on screen ended: it paid nothing unless it earned its reward first.
  void Ended();
  void VideoRewardIsReady();
  void VideoRewardNotReady();

 private:
  AdsManager& manager_;
  /// The video shown last has earned its reward; cleared when the next one is shown, so the
  /// end of a paid video is never taken for one that paid nothing.
  static inline platform::RunStatic<bool> rewardPlayer{false};
};

}  // namespace bistro
