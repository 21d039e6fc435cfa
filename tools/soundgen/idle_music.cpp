// The background tune: a light marimba melody in F major over broken chords and a soft bass,
// eight bars that loop.
#include "loop.h"
#include "recipes.h"
#include "voices.h"

namespace soundgen {
namespace {

constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr int kEighthsPerBar = 2 * kBeatsPerBar;
constexpr int kEighthsPerHalfBar = kEighthsPerBar / 2;
/// Room for the last notes to ring out before they are wrapped onto the start.
constexpr double kTailSeconds = 3.0;

/// A melody note within its bar, in eighths.
struct Note {
  int midi;
  int eighth;
  int eighths;  ///< Length; 0 marks an unused slot.
};

struct Chord {
  int root;  ///< MIDI note of the root in the arpeggio's register.
  bool minor;
};

constexpr int kMostNotesPerBar = 6;

struct Bar {
  Chord chord;
  Note melody[kMostNotesPerBar];
};

/// F, Dm, Bb, C, F, Am, Gm, C, and the tune over them; the last bar leads back to the first.
constexpr Bar kTune[kBars] = {
    {{53, false}, {{69, 0, 2}, {72, 2, 1}, {74, 3, 1}, {72, 4, 2}, {69, 6, 2}}},
    {{50, true}, {{74, 0, 2}, {77, 2, 2}, {76, 4, 1}, {74, 5, 1}, {69, 6, 2}}},
    {{46, false}, {{70, 0, 2}, {74, 2, 1}, {77, 3, 1}, {74, 4, 2}, {72, 6, 2}}},
    {{48, false}, {{67, 0, 1}, {69, 1, 1}, {70, 2, 1}, {72, 3, 1}, {76, 4, 4}}},
    {{53, false}, {{69, 0, 2}, {72, 2, 1}, {74, 3, 1}, {72, 4, 2}, {77, 6, 2}}},
    {{45, true}, {{76, 0, 2}, {72, 2, 2}, {69, 4, 1}, {72, 5, 1}, {76, 6, 2}}},
    {{43, true}, {{74, 0, 2}, {70, 2, 1}, {74, 3, 1}, {79, 4, 2}, {77, 6, 1}, {76, 7, 1}}},
    {{48, false}, {{72, 0, 2}, {74, 2, 1}, {72, 3, 1}, {70, 4, 1}, {69, 5, 1}, {67, 6, 2}}},
};

/// A note of the chord: which tone of the triad, and how many octaves above the root.
struct ChordTone {
  enum Degree { kRoot, kThird, kFifth } degree;
  int octave;
};

/// The broken chord played on every eighth of a bar: up from the root and back down.
constexpr ChordTone kArpeggio[kEighthsPerBar] = {
    {ChordTone::kRoot, 0},  {ChordTone::kFifth, 0}, {ChordTone::kRoot, 1}, {ChordTone::kThird, 1},
    {ChordTone::kFifth, 1}, {ChordTone::kThird, 1}, {ChordTone::kRoot, 1}, {ChordTone::kFifth, 0},
};

/// Cuts a ringing voice off softly once its written length is over.
void Damp(Samples& voice, double seconds) {
  Shape(voice, Line({{seconds, 1.0}, {seconds + 0.06, 0.0}}));
}

double EighthStart(int bar, int eighth, double eighth_seconds) {
  return (bar * kEighthsPerBar + eighth) * eighth_seconds;
}

/// Off-beat notes are played a little lighter, which keeps the tune lilting.
double Accent(int eighth) {
  return eighth % 2 == 0 ? 1.0 : 0.85;
}

void AddMelody(Samples& played, double eighth_seconds) {
  const double echo_seconds = 3 * eighth_seconds / 2;
  for (int bar = 0; bar < kBars; ++bar) {
    for (const Note& note : kTune[bar].melody) {
      if (note.eighths == 0) continue;
      Samples voice = Marimba(NoteHz(note.midi), 0.35);
      Damp(voice, note.eighths * eighth_seconds);
      const double at = EighthStart(bar, note.eighth, eighth_seconds);
      const double gain = Accent(note.eighth);
      MixAt(played, voice, at, gain);
      MixAt(played, voice, at + echo_seconds, 0.28 * gain);
      MixAt(played, voice, at + 2 * echo_seconds, 0.1 * gain);
    }
  }
}

int ArpeggioNote(const Chord& chord, ChordTone tone) {
  const int third = chord.minor ? 3 : 4;
  const int above_root[] = {0, third, 7};
  return chord.root + 12 * tone.octave + above_root[tone.degree];
}

void AddChords(Samples& played, double eighth_seconds) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kTune[bar].chord;
    for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
      Samples voice = Pluck(NoteHz(ArpeggioNote(chord, kArpeggio[eighth])), 0.4);
      MixAt(played, voice, EighthStart(bar, eighth, eighth_seconds), 0.28 * Accent(eighth));
    }
    // The bass plays the root, then the fifth, a half bar each.
    for (int half = 0; half < 2; ++half) {
      const int bass_note = chord.root - 12 + (half == 0 ? 0 : 7);
      Samples voice = Bass(NoteHz(bass_note), 0.6);
      Damp(voice, kEighthsPerHalfBar * eighth_seconds);
      MixAt(played, voice, EighthStart(bar, half * kEighthsPerHalfBar, eighth_seconds), 0.5);
    }
  }
}

/// The whole tune fills exactly `seconds`, which sets the tempo (20 s is 96 beats a minute).
Samples IdleMusic(double seconds) {
  const double eighth_seconds = seconds / (kBars * kEighthsPerBar);
  Samples played = Silence(seconds + kTailSeconds);
  AddMelody(played, eighth_seconds);
  AddChords(played, eighth_seconds);
  return FoldIntoLoop(played, seconds);
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
  return {{"idle_music", 20.0, Ending::kLoop, kMusicLevel, IdleMusic}};
}

}  // namespace soundgen
