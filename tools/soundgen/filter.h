#pragma once

#include "curve.h"
#include "samples.h"

namespace soundgen {

/// One-pole low-pass: a gentle 6 dB per octave roll-off above the (possibly moving) cutoff.
void Lowpass(Samples& samples, const Curve& cutoff_hz);

/// One-pole high-pass: what the low-pass takes away.
void Highpass(Samples& samples, const Curve& cutoff_hz);

/// Keeps the band between the two cutoffs, with two poles on each side for a clearer band.
void Band(Samples& samples, const Curve& low_hz, const Curve& high_hz);

}  // namespace soundgen
