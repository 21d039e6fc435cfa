// Cooking and kitchen appliances: pans, ovens, and the machines with motors.
#include <cmath>

#include "filter.h"
#include "loop.h"
#include "oscillator.h"
#include "recipes.h"
#include "voices.h"

namespace soundgen {
namespace {

/// Loops are rendered this much longer and the overhang faded into their start.
constexpr double kLoopFadeSeconds = 0.25;

/// Gain that rises over `rise` seconds, holds, and falls over the last `fall` seconds.
Curve OnThenOff(double seconds, double rise, double fall) {
  return Line({{0.0, 0.0}, {rise, 1.0}, {seconds - fall, 1.0}, {seconds, 0.0}});
}

/// Oil sizzling in a pan, looping.
Samples PanFrying(double seconds) {
  Random random(31);
  return CrossfadeIntoLoop(Sizzle(seconds + kLoopFadeSeconds, random), seconds);
}

/// An oven: warm air, the odd faint crackle, and a low hum, looping.
Samples StoveBaking(double seconds) {
  Random random(32);
  const double played = seconds + kLoopFadeSeconds;
  Samples air = Hiss(played, 120.0, 1200.0, random);
  MixAt(air, Crackle(played, 3.0, 0.003, 800.0, 4000.0, random), 0.0, 0.25);
  Samples clip = CrossfadeIntoLoop(air, seconds);
  // Whole hum cycles and one slow swell per loop: the hum repeats by itself, with no crossfade.
  const double hum_hz = std::round(110.0 * seconds) / seconds;
  Samples hum = Additive(seconds, hum_hz, {{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.2}});
  Shape(hum, Wobble(0.85, 0.15, 1.0 / seconds));
  MixAt(clip, hum, 0.0, 0.3);
  return clip;
}

/// The lid clacking shut and settling, then batter sizzling with a rising breath of steam.
Samples WaffleMaker(double seconds) {
  constexpr double kSizzleStart = 0.06;
  Random random(33);
  Samples clip = Silence(seconds);
  MixAt(clip, Clack(520.0, 0.015, random), 0.0, 0.8);
  MixAt(clip, Clack(560.0, 0.01, random), 0.035, 0.35);
  const double sizzle_seconds = seconds - kSizzleStart;
  Samples sizzle = Sizzle(sizzle_seconds, random);
  Shape(sizzle, Line({{0.0, 0.0}, {0.1, 1.0}, {0.7 * sizzle_seconds, 0.8}, {sizzle_seconds, 0.0}}));
  MixAt(clip, sizzle, kSizzleStart);
  Samples steam = Hiss(sizzle_seconds, 3000.0, 8000.0, random);
  Shape(steam, Line({{0.0, 0.0}, {0.3, 1.0}, {sizzle_seconds, 0.0}}));
  MixAt(clip, steam, kSizzleStart, 0.25);
  return clip;
}

/// A motor spinning up to `top_hz` and down again, softened so it whirrs rather than buzzes.
Samples Whirr(double seconds, double top_hz, double wobble_hz) {
  const Curve spin = Line({{0.0, 0.3 * top_hz},
                           {0.2, top_hz},
                           {seconds - 0.2, 1.03 * top_hz},
                           {seconds, 0.35 * top_hz}});
  Samples whirr = Motor(seconds, Wobble(spin, 0.012, wobble_hz), 10);
  Lowpass(whirr, 2000.0);
  Normalize(whirr);
  Shape(whirr, OnThenOff(seconds, 0.05, 0.15));
  return whirr;
}

/// A blender: the motor whirring with a thick shake churning inside.
Samples MilkshakeMixer(double seconds) {
  Random random(34);
  Samples clip = Silence(seconds);
  MixAt(clip, Whirr(seconds, 170.0, 9.0), 0.0, 0.6);
  Samples churn = Hiss(seconds, 400.0, 2500.0, random);
  Multiply(churn, Wander(seconds, 30.0, 0.3, random));
  Shape(churn, OnThenOff(seconds, 0.1, 0.2));
  MixAt(clip, churn, 0.0, 0.4);
  return clip;
}

/// A rotisserie: a fan hum with the spit ticking round, tick and tock.
Samples RotisserieOven(double seconds) {
  constexpr double kTickSeconds = 0.5;
  Random random(35);
  Samples clip = Silence(seconds);
  MixAt(clip, Hiss(seconds, 150.0, 900.0, random), 0.0, 0.25);
  const std::vector<Partial> fan = {{1.0, 0.6}, {2.0, 1.0}, {3.0, 0.5}, {4.0, 0.3}, {5.0, 0.1}};
  MixAt(clip, Additive(seconds, 100.0, fan), 0.0, 0.18);
  bool tick = true;
  for (double at = 0.15; at < seconds; at += kTickSeconds, tick = !tick) {
    MixAt(clip, Clack(tick ? 1900.0 : 1500.0, 0.008, random), at);
  }
  Shape(clip, OnThenOff(seconds, 0.1, 0.2));
  return clip;
}

/// A juicer: a short motor run while the fruit is squeezed, and the last drips.
Samples CitrusJuicer(double seconds) {
  constexpr double kMotorSeconds = 0.75;
  Random random(36);
  Samples clip = Silence(seconds);
  MixAt(clip, Whirr(kMotorSeconds, 140.0, 7.0), 0.0, 0.5);
  Samples squeeze = Hiss(0.6, 300.0, 2200.0, random);
  Multiply(squeeze, Wander(0.6, 40.0, 0.1, random));
  Shape(squeeze, Line({{0.0, 0.0}, {0.1, 1.0}, {0.5, 0.6}, {0.6, 0.0}}));
  MixAt(clip, squeeze, 0.2, 0.7);
  MixAt(clip, Bubbles(seconds - 0.55, 10.0, 600.0, 1200.0, random), 0.55, 0.5);
  return clip;
}

/// A stand mixer: a geared motor whine that swells as the beater goes round the bowl.
Samples KitchenMixer(double seconds) {
  Random random(37);
  const Curve spin = Line({{0.0, 80.0}, {0.2, 260.0}, {seconds - 0.25, 265.0}, {seconds, 90.0}});
  Samples motor =
      Additive(seconds, Wobble(spin, 0.008, 6.0),
               {{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.3}, {4.0, 0.2}, {6.0, 0.35}, {8.0, 0.1}});
  Normalize(motor);
  Shape(motor, Wobble(0.8, 0.25, 3.0));
  Samples clip = Silence(seconds);
  MixAt(clip, Hiss(seconds, 1500.0, 5000.0, random), 0.0, 0.12);
  MixAt(clip, motor, 0.0, 0.7);
  Shape(clip, OnThenOff(seconds, 0.08, 0.25));
  return clip;
}

}  // namespace

std::vector<Recipe> ApplianceRecipes() {
  return {
      {"pan_frying", 2.0, Ending::kLoop, kBedLevel, PanFrying},
      {"stove_baking", 2.0, Ending::kLoop, kBedLevel, StoveBaking},
      {"waffle_maker", 1.2, Ending::kOneShot, kEffectLevel, WaffleMaker},
      {"milkshake_mixer", 1.2, Ending::kOneShot, kEffectLevel, MilkshakeMixer},
      {"rotisserie_oven", 1.5, Ending::kOneShot, kEffectLevel, RotisserieOven},
      {"citrus_juicer", 1.0, Ending::kOneShot, kEffectLevel, CitrusJuicer},
      {"kitchen_mixer", 1.2, Ending::kOneShot, kEffectLevel, KitchenMixer},
  };
}

}  // namespace soundgen
