#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {

enum class AdKind { RewardedVideo, Interstitial };

/// The parts of a built overlay that change while it shows.
struct AdOverlayParts {
  Ref<Text> countdown;
  Ref<LayoutRect> progress;
  Ref<Button> close;
};

/// Builds the overlay's look below `root`, an object with a root canvas: a dimmed screen that
/// takes every touch, a card with the sample advertisement, a progress bar with the countdown
/// under it, and a close button on the card's corner.
AdOverlayParts BuildAdOverlayView(ScreenObject& root, AdKind kind);

/// Grows the progress bar's fill from a round dot (0) to the whole track (1).
void ShowAdProgress(LayoutRect& fill, float watched);

/// The countdown line: the seconds left, or, for a rewarded video, what closing it does now that
/// the countdown has run out (an interstitial closes by itself then).
std::string AdCountdownText(AdKind kind, int secondsLeft);

}  // namespace platform
