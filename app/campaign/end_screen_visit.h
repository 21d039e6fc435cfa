#pragma once

#include <optional>

#include "campaign/screen_reading.h"

namespace bistro {

/// What the end screen showed of a cooking.
struct CookingEnd {
  bool failed = false;
  /// Stars lit on the quality bar once it has filled.
  int stars = 0;
  /// The coin and star counters once the reward has been taken and counted in.
  int coins = 0;
  int starsInAll = 0;
};

/// On the end screen just loaded: a finished dish's bar is watched until it has filled, the
/// reward taken and the back button pressed (the restaurant opens the dish's screen again); a
/// failed dish's OK button is pressed. Nullopt when the restaurant did not load after it.
std::optional<CookingEnd> LeaveEndScreen(ScreenReading& eyes);

}  // namespace bistro
