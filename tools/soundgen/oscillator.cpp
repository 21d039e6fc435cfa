/*
 * Adds up sine partials, each run over the whole buffer with its own phase and decay. Phase is
 * accumulated sample by sample, so a gliding pitch bends without jumps.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kHighestPartialHz = 0.45 * kSampleRate;

void AddPartial(Samples& samples, const Curve& hz, const Partial& partial) {
  double phase = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double seconds = SecondsAt(i);
    const double partial_hz = hz(seconds) * partial.ratio;
    if (partial_hz < kHighestPartialHz) {
      const double decay = partial.ring > 0.0 ? std::exp(-seconds / partial.ring) : 1.0;
      samples[i] += static_cast<float>(partial.gain * decay * std::sin(phase));
    }
    // Advances even while the partial is muted, and wraps at a full turn so that long clips keep
    // their precision.
    phase = std::fmod(phase + 2.0 * std::numbers::pi * partial_hz / kSampleRate,
                      2.0 * std::numbers::pi);
  }
}

}  // namespace

Samples Additive(double seconds, const Curve& hz, const std::vector<Partial>& partials) {
  Samples samples = Silence(seconds);
  for (const Partial& partial : partials) AddPartial(samples, hz, partial);
  return samples;
}

}  // namespace soundgen
