/*
 * Builds voices in two ways: tonal ones sum partials, while noise ones filter random samples to a
 * band and scale them to a peak of 1. Most tonal voices go through Struck, Clack adds a Tick to
 * one, and Sizzle layers Hiss with two Crackle passes. Noise and bubble voices advance the
 * caller's Random, so adding or reordering a draw changes what is rendered later from that
 * generator.
 */
#include "voices.h"

#include <cmath>

#include "filter.h"
#include "oscillator.h"

namespace soundgen {
namespace {

/// A struck voice has died away (below -60 dB) after this many ring time constants.
constexpr double kRingsToSilence = 7.0;

// The decay comes from each partial's own ring; Shape only adds the ramp up from zero. Length
// follows `ring`, so 0.16 gives 1.12 s, and MixAt drops what a shorter clip cannot hold.
Samples Struck(const Curve& hz, double ring, const std::vector<Partial>& partials, double attack) {
  Samples voice = Additive(ring * kRingsToSilence, hz, partials);
  Shape(voice, Line({{0.0, 0.0}, {attack, 1.0}}));
  return voice;
}

}  // namespace

double NoteHz(int midi_note) {
  // Dividing by 12.0 keeps fractions of an octave; integer division would leave note 70 at 440 Hz.
  return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0);
}

Samples Marimba(double hz, double ring) {
  return Struck(hz, ring, {{1.0, 1.0, ring}, {3.93, 0.1, ring * 0.12}, {9.4, 0.03, ring * 0.05}},
                0.002);
}

Samples Pluck(double hz, double ring) {
  return Struck(hz, ring, {{1.0, 1.0, ring}, {2.0, 0.3, ring * 0.5}, {3.0, 0.12, ring * 0.3}},
                0.004);
}

Samples Bass(double hz, double ring) {
  return Struck(hz, ring, {{1.0, 1.0, ring}, {2.0, 0.5, ring * 0.6}, {3.0, 0.25, ring * 0.4}},
                0.008);
}

Samples Glock(double hz, double ring) {
  return Struck(hz, ring,
                {{1.0, 1.0, ring},
                 {2.76, 0.35, ring * 0.4},
                 {5.40, 0.15, ring * 0.2},
                 {8.93, 0.06, ring * 0.1}},
                0.001);
}

// The partial at 1.004 beats against the fundamental, about 7 times a second at 1760 Hz, and
// shares its ring so the shimmer lasts.
Samples Bell(double hz, double ring) {
  return Struck(hz, ring,
                {{1.0, 1.0, ring},
                 {1.004, 0.25, ring},
                 {2.43, 0.3, ring * 0.5},
                 {3.98, 0.12, ring * 0.3},
                 {5.3, 0.05, ring * 0.2}},
                0.001);
}

Samples Blip(double from_hz, double to_hz, double ring) {
  return Struck(Glide(from_hz, to_hz, ring), ring, {{1.0, 1.0, ring}, {2.0, 0.12, ring * 0.5}},
                0.001);
}

Samples Clack(double hz, double ring, Random& random) {
  Samples clack = Struck(
      hz, ring, {{1.0, 1.0, ring}, {2.31, 0.6, ring * 0.6}, {4.07, 0.35, ring * 0.35}}, 0.0005);
  MixAt(clack, Tick(1500.0, 7000.0, ring * 0.25, random), 0.0, 0.8);
  return clack;
}

Samples Tick(double low_hz, double high_hz, double ring, Random& random) {
  Samples tick = Hiss(ring * kRingsToSilence, low_hz, high_hz, random);
  Shape(tick, Strike(0.0003, ring));
  return tick;
}

Samples Hiss(double seconds, double low_hz, double high_hz, Random& random) {
  Samples hiss = WhiteNoise(seconds, random);
  Band(hiss, low_hz, high_hz);
  // Scaling comes after Band, because filtering changes the peak.
  Normalize(hiss);
  return hiss;
}

Samples Bubbles(double seconds, double per_second, double low_hz, double high_hz, Random& random) {
  Samples bubbles = Silence(seconds);
  // Gaps average 1 / per_second: at 10 a second they run from 0.03 to 0.17 s.
  for (double at = 0.0; at < seconds; at += random.Uniform(0.3, 1.7) / per_second) {
    const double hz = random.Uniform(low_hz, high_hz);
    const double ring = random.Uniform(0.015, 0.035);
    const Curve rising = Line({{0.0, hz}, {ring * kRingsToSilence, hz * 1.7}});
    MixAt(bubbles, Struck(rising, ring, {{1.0, 1.0, ring}}, 0.001), at, random.Uniform(0.4, 1.0));
  }
  return bubbles;
}

Samples Crackle(double seconds, double per_second, double grain_seconds, double low_hz,
                double high_hz, Random& random) {
  Samples crackle = Grains(seconds, per_second, grain_seconds, random);
  Band(crackle, low_hz, high_hz);
  Normalize(crackle);
  return crackle;
}

Samples Sizzle(double seconds, Random& random) {
  Samples hiss = Hiss(seconds, 2000.0, 7000.0, random);
  Multiply(hiss, Wander(seconds, 3.0, 0.5, random));
  Samples sizzle = Silence(seconds);
  MixAt(sizzle, hiss, 0.0, 0.5);
  MixAt(sizzle, Crackle(seconds, 40.0, 0.002, 1500.0, 8000.0, random), 0.0, 0.8);
  MixAt(sizzle, Crackle(seconds, 5.0, 0.008, 300.0, 3000.0, random), 0.0, 0.6);
  // The layer gains total 1.9, so coinciding peaks could otherwise pass 1.
  Normalize(sizzle);
  return sizzle;
}

Samples Motor(double seconds, const Curve& hz, int harmonics) {
  std::vector<Partial> partials;
  // Amplitudes fall as 1 / n, so three harmonics get 1, 0.5 and 0.33; their sum is not normalized
  // here.
  for (int n = 1; n <= harmonics; ++n) partials.push_back({static_cast<double>(n), 1.0 / n});
  return Additive(seconds, hz, partials);
}

}  // namespace soundgen
