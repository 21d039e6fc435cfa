/*
 * Runs one full-screen advertisement: Show builds its root object, each update lowers the
 * remaining time and redraws countdown and bar, and Close reports the result. At zero a rewarded
 * video waits for its button, while an interstitial closes itself.
 */
#include "platform/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/layout/canvas.h"
#include "platform/run/game_run.h"

namespace platform {

AdOverlay& AdOverlay::Show(AdKind kind, Ended ended) {
  ScreenObject& root = GameRun::Current().scenes().survivors().CreateRoot("AdOverlay");
  root.Add<Canvas>().drawOrder = kDrawOrder;
  AdOverlay& overlay = root.Add<AdOverlay>();
  overlay.kind_ = kind;
  overlay.ended_ = std::move(ended);
  overlay.parts_ = BuildAdOverlayView(root, kind);
  overlay.parts_.close->onClick.AddCallback([&overlay] { overlay.Close(); }, &overlay);
  overlay.ShowRemaining();
  return overlay;
}

void AdOverlay::Close() {
  if (!ended_) return;
  // Emptied before the callback runs, so a second Close, even one made from inside the callback,
  // returns at the check above.
  const Ended ended = std::move(ended_);
  ended_ = nullptr;
  Destroy(object());
  ended(countdownDone());
}

void AdOverlay::OnUpdate() {
  if (countdownDone()) return;
  remaining_ = std::max(0.0f, remaining_ - GameRun::Current().clock().unscaledFrameStep());
  if (countdownDone() && kind_ == AdKind::Interstitial) {
    Close();
    return;
  }
  ShowRemaining();
}

void AdOverlay::ShowRemaining() {
  if (parts_.countdown) {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time has run out.
    parts_.countdown->text = AdCountdownText(kind_, static_cast<int>(std::ceil(remaining_)));
  }
  if (parts_.progress) ShowAdProgress(*parts_.progress, 1 - remaining_ / kLength);
}

}  // namespace platform
