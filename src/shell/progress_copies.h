#pragma once

#include <string>
#include <string_view>

#include "platform/core/status.h"
#include "platform/prefs/preference_values.h"

namespace bistro::progress_copy {

// Copies of the running game's progress, kept at the run's copy place (platform::CopyPlace):
// what the settings' buttons and the command line's export and import do.

/// The running game's progress as a copy's text, saved at the device clock's time.
std::string WriteProgress();

/// Keeps a copy of the running game's progress at the copy place; `where` says where it went.
platform::Status Save(std::string& where);

/// Reads a copy's text and checks all of it before anything changes: its format, version and
/// sizes (platform::ReadProgressCopy), then every key the game knows (CheckProgressRules).
/// Fills `values`, or says why the copy is refused.
platform::Status Check(std::string_view text, platform::PreferenceValues& values);

/// Loads checked values as the running game's progress. First a backup of the progress as it
/// is goes to the copy place (never over another copy); then every value of the store is
/// replaced by the copy's in one save (platform::SaveAsOne), so the store holds the old
/// progress or the new, never a mix of them. Refuses, changing nothing, when the backup cannot
/// be kept; `backup` says where it went. A save that fails after that is the run's like any
/// other (platform::LatestSave says why; the values wait for the next save).
platform::Status Load(const platform::PreferenceValues& values, std::string& backup);

}  // namespace bistro::progress_copy
