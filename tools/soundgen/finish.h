#pragma once

#include "samples.h"

namespace soundgen {

enum class Ending {
  kOneShot,  ///< Plays once: fades in and out to silence.
  kLoop,     ///< Repeats: its end runs straight into its start.
};

/// How loud a finished clip is, in dBFS: as loud as `rms_db` on average, unless that would take
/// its peak above `peak_db`. Steady sounds land on the average, sparse ones on the peak, so the
/// two sound about as loud.
struct Level {
  double peak_db;
  double rms_db;
};

/// Makes a rendered clip ready for the game: no offset, clean edges, and the given level.
/// One-shots are cut or padded to `seconds`; loops must already be that long.
Samples Finish(Samples clip, double seconds, Ending ending, Level level);

}  // namespace soundgen
