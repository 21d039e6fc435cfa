#pragma once

#include <string>

#include "script/script_host.h"

namespace bistro {

/// Plays the script file on the host, reading each line once the one before has run; returns
/// why it failed ("FILE line 7: ...", "FILE: cannot read the script", or FILE and the failed
/// expectation), or an empty text.
std::string RunScriptFile(const std::string& file, ScriptHost& host);

}  // namespace bistro
