#pragma once

#include "runner/run_options.h"

namespace bistro {

/// `bistro --headless --campaign DAY --prefs FILE [--jitter SEED]`: one stretch of the
/// whole-game run, the day's (see Stretch), played by the model player on the device clock of
/// that day, over the progress file and the player's journal beside it (FILE.campaign). It
/// prints the table of every cooking so far and the run's line; once every dish is cooked it
/// also checks the run. Exit 0 while the run is fine, 1 when the game stopped the player or the
/// finished run falls short (a menu closed, a dish under its stars).
int RunCampaign(const RunOptions& options);

}  // namespace bistro
