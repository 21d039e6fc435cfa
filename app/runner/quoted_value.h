#pragma once

#include <string>
#include <string_view>

namespace bistro {

/// A value as an error line shows it: whole when short, else its start and its end around an
/// ellipsis, cut between characters, so the line stays short whatever was given.
std::string Shortened(std::string_view value);

/// The value shortened, in double quotes: "\"1e308\"".
std::string Quoted(std::string_view value);

}  // namespace bistro
