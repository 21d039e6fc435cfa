#pragma once

#include <string>

#include "script/script_host.h"

namespace bistro {

/// Reads the script file and plays it on the host; returns why it failed ("FILE line 7: ...",
/// "FILE: cannot read the script", or FILE and the failed expectation), or an empty text.
std::string RunScriptFile(const std::string& file, ScriptHost& host);

}  // namespace bistro
