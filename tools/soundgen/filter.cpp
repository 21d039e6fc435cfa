/*
 * Filters sample buffers in place with one-pole smoothers whose cutoff is looked up again for
 * every sample. Both filters track a running low-passed state that starts at 0; one outputs it,
 * the other outputs the input minus it.
 */
#include "filter.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

double Coefficient(double cutoff_hz) {
  // For a positive cutoff this lies between 0 and 1, so the state moves towards the input without
  // overshooting.
  return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff_hz / kSampleRate);
}

}  // namespace

void Lowpass(Samples& samples, const Curve& cutoff_hz) {
  double state = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    state += Coefficient(cutoff_hz(SecondsAt(i))) * (samples[i] - state);
    samples[i] = static_cast<float>(state);
  }
}

void Highpass(Samples& samples, const Curve& cutoff_hz) {
  double state = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    state += Coefficient(cutoff_hz(SecondsAt(i))) * (samples[i] - state);
    samples[i] = static_cast<float>(samples[i] - state);
  }
}

void Band(Samples& samples, const Curve& low_hz, const Curve& high_hz) {
  for (int pole = 0; pole < 2; ++pole) {
    Highpass(samples, low_hz);
    Lowpass(samples, high_hz);
  }
}

}  // namespace soundgen
