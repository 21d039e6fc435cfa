#pragma once

#include "platform/content/content_error.h"

namespace platform {

class ScreenObject;

/// Checks, for every animation controller on `root` and below it, that each track of each
/// clip its definition plays names an object below the controller's object, as playback finds
/// it. A track that names nothing is reported under its clip in the animation file, naming the
/// object it fails for.
void CheckTrackPaths(const ScreenObject& root, ContentErrors& errors);

}  // namespace platform
