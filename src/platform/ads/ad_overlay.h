#pragma once

#include <functional>

#include "platform/ads/ad_overlay_view.h"
#include "platform/core/component.h"

namespace platform {

/// The full-screen advertisement of the simulated networks in the window: a sample
/// advertisement of the game with a countdown and a close button, over every scene and
/// surviving scene loads. The countdown runs on unscaled time, so a paused game does not hold
/// it up. Closing it ends the advertisement and removes the overlay.
class AdOverlay : public ComponentOf<AdOverlay> {
 public:
  /// Gets whether the countdown had run out when the player closed the overlay.
  using Ended = std::function<void(bool watchedToEnd)>;

  static constexpr float kLength = 5;
  static constexpr int kDrawOrder = 30000;

  /// Builds the overlay and shows it; `ended` runs once, when it closes.
  static AdOverlay& Show(AdKind kind, Ended ended);
  /// Ends the advertisement (the close button calls it); closing twice does nothing.
  void Close();
  bool countdownDone() const { return remaining_ <= 0; }

 protected:
  void OnUpdate() override;

 private:
  void ShowRemaining();

  AdKind kind_ = AdKind::RewardedVideo;
  Ended ended_;
  float remaining_ = kLength;
  AdOverlayParts parts_;
};

}  // namespace platform
