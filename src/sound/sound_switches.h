#pragma once

namespace bistro {

/// Reads the persistent sound and music switches into SoundManager's static switches. Both are
/// read only when "SoundOn" is stored; until then the switches keep their values.
void LoadSoundSwitches();

/// Stores both switches ("SoundOn" first), each saved as it is written.
void StoreSoundSwitches();

}  // namespace bistro
