#pragma once

#include "platform/core/component.h"
#include "shell/screens/dialogs.h"

namespace bistro {

/// What the screen manager says and offers about rewarded videos: that none is ready, that one
/// paid nothing, and coins for watching one.
class VideoOffers {
 public:
  /// `owner` is the screen manager, which owns the news it listens to.
  VideoOffers(platform::Component& owner, Dialogs& dialogs) : owner_(owner), dialogs_(dialogs) {}
  VideoOffers(const VideoOffers&) = delete;
  VideoOffers& operator=(const VideoOffers&) = delete;

  /// From now on every video that ends without its reward is told of on this screen.
  void Listen();
  /// Tells the player that no video is ready and asks the networks again.
  void ShowVideoNotReadyPopUp();
  /// Offers MenuManager::kCoinsForVideo coins for a rewarded video. Yes with a video ready plays
  /// it, and every video that earns its reward pays once; without one the player is told so.
  /// Yes leaves the dialog open; no closes it.
  void WatchVideoForCoins();

 private:
  void ShowVideoNotReadyMessage();
  /// Tells the player that the video just ended paid nothing.
  void ShowNoRewardMessage();
  void WatchVideoYes();

  platform::Component& owner_;
  Dialogs& dialogs_;
};

}  // namespace bistro
