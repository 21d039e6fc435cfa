/*
 * Converts times to sample positions and edits signals in place, so a clip is built by mixing
 * parts into a silent buffer of fixed length.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::size_t SampleCount(double seconds) {
  // Rounds to the nearest sample: 0.045 s gives 992.25, so 992. Times must not be negative, as the
  // count is unsigned.
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double SecondsAt(std::size_t index) {
  return static_cast<double>(index) / kSampleRate;
}

Samples Silence(double seconds) {
  return Samples(SampleCount(seconds), 0.0f);
}

void Shape(Samples& samples, const Curve& gain) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= static_cast<float>(gain(SecondsAt(i)));
  }
}

void Multiply(Samples& samples, const Samples& by) {
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= by[i];
}

void MixAt(Samples& into, const Samples& part, double at_seconds, double gain) {
  const std::size_t start = SampleCount(at_seconds);
  // Stops at whichever buffer ends first, so a start past the end of `into` adds nothing.
  for (std::size_t i = 0; i < part.size() && start + i < into.size(); ++i) {
    into[start + i] += static_cast<float>(part[i] * gain);
  }
}

float Peak(const Samples& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Rms(const Samples& samples) {
  double sum = 0.0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  // Needs at least one sample, since an empty signal gives 0/0, a NaN.
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Normalize(Samples& samples) {
  const float peak = Peak(samples);
  // Silence stays unchanged, as dividing by its zero peak would give NaN.
  if (peak <= 0.0f) return;
  for (float& sample : samples) sample /= peak;
}

}  // namespace soundgen
