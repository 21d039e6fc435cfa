#pragma once

#include <string_view>

#include "platform/core/status.h"
#include "platform/prefs/preference_values.h"

namespace bistro {

/// Checks progress values against what the game stores under each key it knows: the kind, and
/// for numbers the range the game keeps them in (coins and stars from 0 to the wallet's limit,
/// a dish's stars from 0 to 3, a stock, a reward owed and the counters not below 0, the sound
/// switches 0 or 1). The catalogue names the keys of its dishes, groceries, appliances and
/// menus. A key the game does not know passes as it is, as the progress file keeps a row it
/// cannot read: a newer game's key, whose copy this game may carry on.
platform::Status CheckProgressRules(const platform::PreferenceValues& values);

/// Whether the game stores something under the key (one of the keys CheckProgressRules checks).
bool IsKnownProgressKey(std::string_view key);

}  // namespace bistro
