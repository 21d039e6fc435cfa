#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace bistro {

/// The whole text read as a number (`inf` and `nan` included), or nullopt when it is not one.
inline std::optional<double> ReadDouble(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace bistro
