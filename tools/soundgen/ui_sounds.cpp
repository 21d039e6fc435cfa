// Interface feedback: button clicks, purchases, rewards and the kitchen timer.
#include "recipes.h"
#include "voices.h"

namespace soundgen {
namespace {

/// A soft wooden tock: a short sine that falls in pitch.
Samples ButtonClick(double seconds) {
  Samples clip = Silence(seconds);
  MixAt(clip, Blip(1000.0, 700.0, 0.014), 0.0);
  return clip;
}

/// A round rising bloop.
Samples ButtonClickRising(double seconds) {
  Samples clip = Silence(seconds);
  MixAt(clip, Blip(520.0, 860.0, 0.022), 0.0);
  return clip;
}

/// Two quick light taps, the second a little higher.
Samples ButtonClickDouble(double seconds) {
  Samples clip = Silence(seconds);
  MixAt(clip, Blip(1500.0, 1250.0, 0.008), 0.0);
  MixAt(clip, Blip(1900.0, 1600.0, 0.01), 0.032, 0.7);
  return clip;
}

/// Three rising bright notes over a soft wooden octave below.
Samples Buy(double seconds) {
  Samples clip = Silence(seconds);
  const int notes[] = {79, 84, 88};
  for (int i = 0; i < 3; ++i) {
    const double ring = i == 2 ? 0.16 : 0.09;
    const double gain = 0.7 + 0.15 * i;
    MixAt(clip, Glock(NoteHz(notes[i]), ring), 0.07 * i, gain);
    MixAt(clip, Marimba(NoteHz(notes[i] - 12), ring), 0.07 * i, 0.35 * gain);
  }
  return clip;
}

/// The till: a thunk and a ratchet of the drawer, then the bell.
Samples CashRegister(double seconds) {
  Random random(11);
  Samples clip = Silence(seconds);
  Samples slide = Hiss(0.08, 800.0, 4000.0, random);
  Shape(slide, Line({{0.0, 0.0}, {0.01, 1.0}, {0.08, 0.0}}));
  MixAt(clip, slide, 0.0, 0.25);
  MixAt(clip, Clack(260.0, 0.012, random), 0.0, 0.8);
  const double ratchet_gains[] = {0.5, 0.4, 0.35};
  for (int i = 0; i < 3; ++i) {
    MixAt(clip, Clack(1800.0, 0.004, random), 0.02 + 0.017 * i, ratchet_gains[i]);
  }
  MixAt(clip, Bell(2093.0, 0.22), 0.08);
  MixAt(clip, Bell(2637.0, 0.16), 0.08, 0.5);
  return clip;
}

/// A happy rising arpeggio on the marimba with a sparkle on top.
Samples ActionCompleted(double seconds) {
  Samples clip = Silence(seconds);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const double ring = i == 3 ? 0.25 : 0.12;
    MixAt(clip, Marimba(NoteHz(notes[i]), ring), 0.075 * i, 0.7 + 0.1 * i);
  }
  MixAt(clip, Glock(NoteHz(96), 0.15), 0.225, 0.25);
  return clip;
}

/// A rounded plop, like a bubble, with a tiny tap at the start.
Samples DragCompleted(double seconds) {
  Random random(12);
  Samples clip = Silence(seconds);
  MixAt(clip, Tick(500.0, 3000.0, 0.002, random), 0.0, 0.3);
  MixAt(clip, Blip(240.0, 720.0, 0.045), 0.0);
  return clip;
}

/// The little hammer of a kitchen timer striking its bell.
Samples TimerDing(double seconds) {
  Random random(13);
  Samples clip = Silence(seconds);
  MixAt(clip, Clack(3000.0, 0.003, random), 0.0, 0.25);
  MixAt(clip, Bell(1760.0, 0.28), 0.002);
  return clip;
}

/// A quick rising run of bright notes, a shimmer on top, and a breath of sparkle.
Samples Stars(double seconds) {
  Random random(14);
  Samples clip = Silence(seconds);
  const int run[] = {84, 86, 88, 91, 93, 96};
  for (int i = 0; i < 6; ++i) MixAt(clip, Glock(NoteHz(run[i]), 0.1), 0.045 * i, 0.5 + 0.1 * i);
  MixAt(clip, Glock(NoteHz(100), 0.15), 0.27, 0.35);
  MixAt(clip, Glock(NoteHz(103), 0.18), 0.3, 0.3);
  Samples sparkle = Hiss(0.5, 5000.0, 10000.0, random);
  Shape(sparkle, Strike(0.08, 0.12));
  MixAt(clip, sparkle, 0.05, 0.06);
  return clip;
}

}  // namespace

std::vector<Recipe> UiRecipes() {
  return {
      {"button_click", 0.08, Ending::kOneShot, kEffectLevel, ButtonClick},
      {"button_click2", 0.1, Ending::kOneShot, kEffectLevel, ButtonClickRising},
      {"button_click3", 0.09, Ending::kOneShot, kEffectLevel, ButtonClickDouble},
      {"buy", 0.45, Ending::kOneShot, kEffectLevel, Buy},
      {"cash_register", 0.7, Ending::kOneShot, kEffectLevel, CashRegister},
      {"action_completed", 0.6, Ending::kOneShot, kEffectLevel, ActionCompleted},
      {"drag_completed", 0.25, Ending::kOneShot, kEffectLevel, DragCompleted},
      {"timer_ding", 0.8, Ending::kOneShot, kEffectLevel, TimerDing},
      {"stars", 0.6, Ending::kOneShot, kEffectLevel, Stars},
  };
}

}  // namespace soundgen
