#pragma once

namespace bistro {

/// Reads the persistent sound and music switches into SoundManager's static switches. Both are
/// read only when "SoundOn" is stored; until then the switches keep their values.
void LoadSoundSwitches();

/// For progress that replaced the one the run started with: the switches take the stored
/// values (the first start's, both on, when "SoundOn" is not stored) and the sound manager obeys
/// them at once, its sources muted or not and the idle music stopped or started as the music
/// switch turned.
void ApplyStoredSoundSwitches();

/// Stores both switches ("SoundOn" first), each saved as it is written.
void StoreSoundSwitches();

}  // namespace bistro
