#pragma once

#include "platform/device/feel.h"

namespace bistro {

/// The settings of play the settings panel switches beside sound and music. Each is stored in
/// progress as the sound switches are (an int, 1 on and 0 off) and takes effect at once.
enum class PlaySetting {
  /// "AssistOn": slower arrows and knob, wider goal zones, longer countdowns (assist.h).
  Assist,
  /// "LeftHandedOn": the mini-games' main controls on the side a left thumb reaches.
  LeftHanded,
  /// "VibrationOn": a short vibration on a grade, a cut, a landing and a purchase.
  Vibration,
  /// "LargerTextOn": every text at 125 %.
  LargerText,
};

namespace play_settings {

/// How much larger the larger-text setting draws every text.
inline constexpr float kLargerTextScale = 1.25f;

/// Whether the setting is on: as stored, or while nothing is stored its default, which is off,
/// except vibration, which is on where the device can vibrate.
bool IsOn(PlaySetting setting);
/// Whether the device can do what the setting asks: every setting but vibration always can.
bool Available(PlaySetting setting);
/// Switches the setting, stores it (saved at once) and applies what holds for the whole run.
void Set(PlaySetting setting, bool on);
/// Applies what is stored and holds for the whole run (the text size); at the start of a run.
void ApplyStored();
/// A short pulse of the device for the moment, when vibration is on and the device has it.
void Pulse(platform::FeelMoment moment);

}  // namespace play_settings
}  // namespace bistro
