/*
 * Produces seeded random numbers and the noise textures built from them. The generator is passed
 * by reference and every draw advances its state, so adding, removing or reordering draws changes
 * everything drawn afterwards from the same generator.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>

#include "filter.h"

namespace soundgen {

double Random::Uniform(double low, double high) {
  state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t mixed = state_;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
  mixed ^= mixed >> 31;
  // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
  const double unit = static_cast<double>(mixed >> 11) / static_cast<double>(1ULL << 53);
  return low + (high - low) * unit;
}

Samples WhiteNoise(double seconds, Random& random) {
  Samples samples = Silence(seconds);
  for (float& sample : samples) sample = static_cast<float>(random.Uniform(-1.0, 1.0));
  return samples;
}

namespace {

/// The wait until the next of events that come at random, `per_second` of them on average.
double RandomGap(double per_second, Random& random) {
  // Subtracting from 1 keeps the logarithm's argument above 0. A draw of 0.5 at 90 per second
  // gives 0.693 / 90, about 0.0077 s.
  return -std::log(1.0 - random.Uniform(0.0, 1.0)) / per_second;
}

}  // namespace

Samples Grains(double seconds, double per_second, double grain_seconds, Random& random) {
  Samples samples = Silence(seconds);
  for (double at = RandomGap(per_second, random); at < seconds;
       at += RandomGap(per_second, random)) {
    // Squaring turns the range 0.2 to 1 into 0.04 to 1 and favours weak grains.
    const double strength = std::pow(random.Uniform(0.2, 1.0), 2.0);
    Samples grain = WhiteNoise(grain_seconds, random);
    Shape(grain, Strike(grain_seconds * 0.05, grain_seconds * 0.25));
    MixAt(samples, grain, at, strength);
  }
  return samples;
}

Samples Wander(double seconds, double hz, double low, Random& random) {
  // The filters start from 0, so extra noise lets them settle and is then cut from the front: 0.5
  // s at 6 Hz.
  const double settle_seconds = 3.0 / hz;
  Samples noise = WhiteNoise(seconds + settle_seconds, random);
  Lowpass(noise, hz);
  Lowpass(noise, hz);
  Samples wander(noise.end() - static_cast<std::ptrdiff_t>(SampleCount(seconds)), noise.end());
  const auto [lowest, highest] = std::minmax_element(wander.begin(), wander.end());
  // Copied by value because the loop below overwrites the element `lowest` points to.
  const float offset = *lowest;
  const double scale = (1.0 - low) / std::max(*highest - *lowest, 1e-9f);
  for (float& sample : wander) sample = static_cast<float>(low + (sample - offset) * scale);
  return wander;
}

}  // namespace soundgen
