#pragma once

#include "curve.h"
#include "noise.h"
#include "samples.h"

namespace soundgen {

/// Equal-tempered pitch of a MIDI note number (69 is A at 440 Hz).
double NoteHz(int midi_note);

// Struck voices ring with time constant `ring` and last until they have died away.

/// A warm wooden bar: tunes and happy arpeggios.
Samples Marimba(double hz, double ring);
/// A soft plucked string: broken chords.
Samples Pluck(double hz, double ring);
/// A round low string: bass lines.
Samples Bass(double hz, double ring);
/// A bright metal bar: chimes and twinkles.
Samples Glock(double hz, double ring);
/// A small bell with a gentle shimmer: dings and the till.
Samples Bell(double hz, double ring);
/// A sine that glides from one pitch to another as it fades: clicks, pops and knocks.
Samples Blip(double from_hz, double to_hz, double ring);
/// A hard little hit with a body at `hz`: lids, ticks, shells.
Samples Clack(double hz, double ring, Random& random);

/// A noise tick in a band that dies away with time constant `ring`: taps, cracks, splats.
Samples Tick(double low_hz, double high_hz, double ring, Random& random);

/// Noise kept to a band, at a peak of 1.
Samples Hiss(double seconds, double low_hz, double high_hz, Random& random);
/// Grains (see Grains) kept to a band, at a peak of 1: crackles and sprinkles.
Samples Crackle(double seconds, double per_second, double grain_seconds, double low_hz,
                double high_hz, Random& random);
/// Rising bubble chirps at random times and pitches: glugs and drips.
Samples Bubbles(double seconds, double per_second, double low_hz, double high_hz, Random& random);
/// Hot oil: a wavering hiss with crackles and the odd pop, at a peak of 1.
Samples Sizzle(double seconds, Random& random);
/// A motor's buzzing tone: `harmonics` harmonics of a fundamental that follows `hz`.
Samples Motor(double seconds, const Curve& hz, int harmonics);

}  // namespace soundgen
