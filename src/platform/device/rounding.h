#pragma once

namespace platform {

/// The nearest integer, halves to the even neighbour: 62.5 → 62, 63.5 → 64, -0.5 → 0.
/// Values beyond the int range give its nearest end; NaN gives 0.
int RoundHalfToEven(double value);

}  // namespace platform
