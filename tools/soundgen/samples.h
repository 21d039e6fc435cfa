#pragma once

#include <cstddef>
#include <vector>

#include "curve.h"

namespace soundgen {

/// Every clip is mono at this rate.
inline constexpr int kSampleRate = 22050;

/// A mono signal, nominally within [-1, 1].
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double SecondsAt(std::size_t index);

Samples Silence(double seconds);

/// Multiplies every sample by `gain` at its time.
void Shape(Samples& samples, const Curve& gain);

/// Multiplies sample by sample; `by` must be at least as long as `samples`.
void Multiply(Samples& samples, const Samples& by);

/// Adds `part`, scaled by `gain`, starting `at_seconds` in; whatever runs past the end is dropped.
void MixAt(Samples& into, const Samples& part, double at_seconds, double gain = 1.0);

/// The largest absolute sample value.
float Peak(const Samples& samples);

/// The root mean square level.
float Rms(const Samples& samples);

/// Scales to a peak of 1, so layers of different brightness mix at predictable levels.
void Normalize(Samples& samples);

}  // namespace soundgen
