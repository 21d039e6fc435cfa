#include "platform/device/random_source.h"

#include <cmath>

namespace platform {

float RandomSource::Range(float min, float max) {
  if (!(max > min)) return min;
  // The top 24 bits make a float-exact fraction in [0, 1).
  constexpr double kFractionSteps = 1 << 24;
  const double fraction = static_cast<double>(engine_() >> 8) / kFractionSteps;
  const float value = static_cast<float>(min + fraction * (static_cast<double>(max) - min));
  // Rounding to float can land on max; the range stays exclusive.
  return value < max ? value : std::nextafter(max, min);
}

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  // Equal buckets of the 32-bit draws; draws past the last whole bucket are drawn again.
  const std::uint64_t bucket = (std::uint64_t{1} << 32) / span;
  std::uint64_t index = 0;
  do {
    index = engine_() / bucket;
  } while (index >= span);
  return static_cast<int>(std::int64_t{min} + static_cast<std::int64_t>(index));
}

}  // namespace platform
