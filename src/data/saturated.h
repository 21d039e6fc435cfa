#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bistro {

/// The value held to the range of int. The economy's sums and products (coins, stars, units
/// in stock) are worked out wide and stop at the limits instead of wrapping around, so no
/// amount the content gives can overflow them or turn a balance negative.
inline int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace bistro
