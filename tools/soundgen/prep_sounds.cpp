// Food preparation: cutting, whisking, kneading, seasoning, grating, cracking and pouring.
#include <cmath>
#include <numbers>

#include "filter.h"
#include "oscillator.h"
#include "recipes.h"
#include "voices.h"

namespace soundgen {
namespace {

/// A swish of the blade through the air, then the knock of the board.
Samples KnifeCut(double seconds) {
  Random random(21);
  Samples clip = Silence(seconds);
  Samples swish = WhiteNoise(0.12, random);
  Band(swish, Line({{0.0, 1200.0}, {0.12, 3500.0}}), Line({{0.0, 3000.0}, {0.12, 7000.0}}));
  Normalize(swish);
  Shape(swish, Line({{0.0, 0.0}, {0.07, 1.0}, {0.12, 0.0}}));
  MixAt(clip, swish, 0.0, 0.9);
  MixAt(clip, Clack(320.0, 0.012, random), 0.11);
  return clip;
}

/// A whisk going back and forth through batter, its wires now and then tapping the bowl.
Samples MixingFood(double seconds) {
  constexpr double kStrokeSeconds = 0.19;
  Random random(22);
  Samples clip = Silence(seconds);
  bool forth = true;
  for (double at = 0.0; at < seconds; at += kStrokeSeconds, forth = !forth) {
    const double low_hz = forth ? 1000.0 : 1400.0;
    Samples stroke = Hiss(0.18, low_hz, low_hz * 3.0, random);
    Shape(stroke, Line({{0.0, 0.0}, {0.06, 1.0}, {0.18, 0.0}}));
    MixAt(clip, stroke, at, forth ? 1.0 : 0.8);
    MixAt(clip, Glock(random.Uniform(3000.0, 4200.0), 0.02), at + 0.05, 0.12);
  }
  Samples batter = Hiss(seconds, 300.0, 1200.0, random);
  Multiply(batter, Wander(seconds, 6.0, 0.2, random));
  MixAt(clip, batter, 0.0, 0.3);
  return clip;
}

/// Soft dough pulled out: a squishy, opening rustle over a rubbery rising tone.
Samples DoughStretch(double seconds) {
  Random random(23);
  Samples clip = WhiteNoise(seconds, random);
  Band(clip, 150.0, Line({{0.0, 500.0}, {seconds, 1400.0}}));
  Normalize(clip);
  Multiply(clip, Wander(seconds, 25.0, 0.1, random));
  const Curve rubber_hz = Wobble(Line({{0.0, 140.0}, {seconds, 260.0}}), 0.03, 11.0);
  MixAt(clip, Additive(seconds, rubber_hz, {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}}), 0.0, 0.25);
  Shape(clip, Line({{0.0, 0.0}, {0.15, 1.0}, {0.4, 0.7}, {seconds, 0.0}}));
  return clip;
}

/// Fine grains landing: a patter of tiny high ticks over a breath of dust.
Samples Powdering(double seconds) {
  Random random(24);
  Samples clip = Crackle(seconds, 90.0, 0.004, 2500.0, 7500.0, random);
  MixAt(clip, Hiss(seconds, 3500.0, 8000.0, random), 0.0, 0.3);
  Shape(clip, Line({{0.0, 0.0}, {0.05, 1.0}, {0.35, 0.8}, {seconds, 0.0}}));
  return clip;
}

/// Gain that buzzes as the grater's teeth catch, `teeth_hz` times a second.
Curve TeethCatching(double teeth_hz) {
  return [teeth_hz](double seconds) {
    return 0.35 + 0.65 * std::pow(std::abs(std::sin(std::numbers::pi * teeth_hz * seconds)), 4.0);
  };
}

/// Strokes over a grater: a harder rasp down, a lighter one back up.
Samples Grate(double seconds) {
  constexpr double kStrokeSeconds = 0.2;
  Random random(25);
  Samples clip = Silence(seconds);
  bool down = true;
  for (double at = 0.0; at < seconds; at += kStrokeSeconds, down = !down) {
    Samples stroke = Hiss(0.16, 1200.0, 4500.0, random);
    Shape(stroke, TeethCatching(down ? 75.0 : 60.0));
    Shape(stroke, Line({{0.0, 0.0}, {0.03, 1.0}, {0.13, 0.8}, {0.16, 0.0}}));
    MixAt(clip, stroke, at, down ? 1.0 : 0.7);
  }
  return clip;
}

/// The shell cracking on the rim and crumbling as it opens, then the egg dropping into the bowl.
Samples EggBreak(double seconds) {
  constexpr double kDropAt = 0.16;
  Random random(26);
  Samples clip = Silence(seconds);
  const double crack_times[] = {0.0, 0.012, 0.03};
  const double crack_gains[] = {1.0, 0.6, 0.8};
  for (int i = 0; i < 3; ++i) {
    MixAt(clip, Tick(2000.0, 8000.0, 0.003, random), crack_times[i], crack_gains[i]);
  }
  MixAt(clip, Blip(900.0, 600.0, 0.012), 0.0, 0.4);
  Samples crumble = Crackle(kDropAt - 0.04, 60.0, 0.003, 1500.0, 6000.0, random);
  Shape(crumble, Line({{0.0, 1.0}, {kDropAt - 0.04, 0.3}}));
  MixAt(clip, crumble, 0.04, 0.25);
  MixAt(clip, Blip(350.0, 750.0, 0.04), kDropAt, 0.6);
  MixAt(clip, Tick(200.0, 1500.0, 0.015, random), kDropAt, 0.4);
  return clip;
}

/// A pour: a wavering stream with glugging bubbles.
Samples Liquid(double seconds) {
  Random random(27);
  Samples stream = Hiss(seconds, 500.0, 2500.0, random);
  Multiply(stream, Wander(seconds, 12.0, 0.4, random));
  Samples clip = Bubbles(seconds, 14.0, 350.0, 900.0, random);
  MixAt(clip, stream, 0.0, 0.35);
  Shape(clip, Line({{0.0, 0.0}, {0.08, 1.0}, {seconds - 0.15, 1.0}, {seconds, 0.0}}));
  return clip;
}

}  // namespace

std::vector<Recipe> PrepRecipes() {
  return {
      {"knife_cut", 0.2, Ending::kOneShot, kEffectLevel, KnifeCut},
      {"mixing_food", 1.0, Ending::kOneShot, kEffectLevel, MixingFood},
      {"dough_stretch", 0.5, Ending::kOneShot, kEffectLevel, DoughStretch},
      {"powdering", 0.5, Ending::kOneShot, kEffectLevel, Powdering},
      {"grate", 0.8, Ending::kOneShot, kEffectLevel, Grate},
      {"egg_break", 0.4, Ending::kOneShot, kEffectLevel, EggBreak},
      {"liquid", 1.0, Ending::kOneShot, kEffectLevel, Liquid},
  };
}

}  // namespace soundgen
