#pragma once

#include <functional>

#include "platform/ads/ad_overlay.h"

namespace platform {

/// Plays a simulated advertisement. In the window it is the overlay, and `ended` runs when the
/// player closes it, with whether its countdown had run out. Headless it ends at once, inside
/// this call: watched to the end unless the scripted outcome is a skip.
void PlaySimulatedAd(AdKind kind, AdOverlay::Ended ended);

/// True when the scripted outcome says a video cannot be played at all.
bool SimulatedPlaybackFails();

}  // namespace platform
