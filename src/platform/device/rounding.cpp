/*
 * Rounds down, then steps up when the fraction is above a half, or exactly a half over an odd
 * floor: 3.5 gives 4, 2.5 stays 2.
 */
#include "platform/device/rounding.h"

#include <cmath>
#include <limits>

namespace platform {

int RoundHalfToEven(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  double rounded = std::floor(value);
  const double fraction = value - rounded;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  // Compared as doubles before the cast, which is undefined outside the int range; infinities end
  // here too.
  if (rounded < kLowest) return std::numeric_limits<int>::min();
  if (rounded > kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

}  // namespace platform
