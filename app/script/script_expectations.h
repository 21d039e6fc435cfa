#pragma once

#include <string>

namespace bistro {

/// What a script's `expect` lines check in the running game. Each returns what went wrong
/// ("expected …, found …"), or an empty string when the expectation holds.
std::string ExpectScene(const std::string& name);
std::string ExpectActivity(const std::string& path, bool active);
std::string ExpectText(const std::string& path, const std::string& text);
std::string ExpectPref(const std::string& key, const std::string& value);
std::string ExpectNoPref(const std::string& key);

/// "expected EXPECTED, found FOUND".
std::string Mismatch(const std::string& expected, const std::string& found);

}  // namespace bistro
