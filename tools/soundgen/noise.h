#pragma once

#include <cstdint>

#include "samples.h"

namespace soundgen {

/// A small seeded generator, so every run writes the same clips on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [low, high).
  double Uniform(double low, double high);

 private:
  std::uint64_t state_;
};

Samples WhiteNoise(double seconds, Random& random);

/// Short noise bursts of random strength at random times, `per_second` of them on average, each
/// fading out over `grain_seconds`: crackles, grains of salt, drops of oil.
Samples Grains(double seconds, double per_second, double grain_seconds, Random& random);

/// A smooth random wander between `low` and 1 that changes at about `hz`: a gain that keeps a
/// steady sound alive.
Samples Wander(double seconds, double hz, double low, Random& random);

}  // namespace soundgen
