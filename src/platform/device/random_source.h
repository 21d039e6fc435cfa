#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// Uniform random numbers from a seeded generator. The draws depend only on the seed, not on
/// the standard library, so a headless run repeats on every machine. The game's shared source
/// belongs to the run (GameRun::random()), which starts it from kDefaultSeed.
class RandomSource {
 public:
  static constexpr std::uint32_t kDefaultSeed = 20261222;

  explicit RandomSource(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  /// A float in [min, max): max itself is never returned. Gives min when max <= min.
  float Range(float min, float max);
  /// An int in [min, maxExclusive). Gives min when maxExclusive <= min.
  int Range(int min, int maxExclusive);

 private:
  std::mt19937 engine_;
};

}  // namespace platform
