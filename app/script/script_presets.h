#pragma once

#include <string>

namespace bistro {

// Commands that put the game where a test wants it without playing there: progress that a
// script cannot earn yet, and an operation the game calls from a screen still to come.

/// `pref set KEY VALUE`: stores VALUE under KEY, as a whole number when it is one and as text
/// otherwise, and saves. Returns what went wrong, or an empty string.
std::string SetPref(const std::string& key, const std::string& value);

/// `call PATH COMPONENT OPERATION`: calls the operation without an argument on the named
/// component of the object at PATH, as an authored button would. Returns what went wrong, or
/// an empty string.
std::string CallOperation(const std::string& path, const std::string& component,
                          const std::string& operation);

}  // namespace bistro
