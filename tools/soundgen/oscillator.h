#pragma once

#include <vector>

#include "curve.h"
#include "samples.h"

namespace soundgen {

/// One sine component of a tone, at `ratio` times the tone's frequency.
struct Partial {
  double ratio;
  double gain;
  double ring = 0.0;  ///< Decay time constant in seconds; 0 keeps the partial steady.
};

/// Sums sine partials that follow the frequency curve `hz`. Partials that would reach the top of
/// the band are left out, so nothing folds back as a harsh alias.
Samples Additive(double seconds, const Curve& hz, const std::vector<Partial>& partials);

}  // namespace soundgen
