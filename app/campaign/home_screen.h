#pragma once

#include "campaign/screen_reading.h"

namespace bistro {

/// From the splash to the restaurant: the player takes today's gift when its popup shows,
/// declines the rate prompt if it opens, and presses Play. False when the restaurant did not
/// load.
bool LeaveHome(ScreenReading& eyes);

}  // namespace bistro
