#pragma once

#include <string_view>

#include "platform/prefs/preference_store.h"

namespace bistro {

/// The running engine's preference store, where all progress lives.
platform::PreferenceStore& Progress();

/// Writes a value and saves at once, as every write of progress does, so a kill loses nothing.
/// A save that fails is logged as an error; the value stays for the next save.
void WriteProgress(std::string_view key, int value);
void WriteProgress(std::string_view key, std::string_view value);

}  // namespace bistro
