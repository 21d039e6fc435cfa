/*
 * Keeps the play settings as stored ints and answers what is on. Set writes first and then
 * applies, because Apply reads the value back through IsOn.
 */
#include "settings/play_settings.h"

#include <array>
#include <cstddef>

#include "platform/prefs/stored_value.h"
#include "platform/ui/text.h"

namespace bistro::play_settings {
namespace {

// Indexed by the enum's value, so the order must match PlaySetting.
const std::array<platform::StoredInt, 4> kStored{
    platform::StoredInt("AssistOn", 0),
    platform::StoredInt("LeftHandedOn", 0),
    platform::StoredInt("VibrationOn", 0),
    platform::StoredInt("LargerTextOn", 0),
};

const platform::StoredInt& Stored(PlaySetting setting) {
  return kStored[static_cast<std::size_t>(setting)];
}

bool DeviceVibrates() {
  return platform::Feel::Current().Available();
}

void Apply(PlaySetting setting) {
  // Only the text size is pushed out here; the scale returns to 1 when the setting is off.
  if (setting == PlaySetting::LargerText) {
    platform::Text::SetScale(IsOn(setting) ? kLargerTextScale : 1);
  }
}

}  // namespace

bool IsOn(PlaySetting setting) {
  const platform::StoredInt& stored = Stored(setting);
  if (!stored.Stored()) return setting == PlaySetting::Vibration && DeviceVibrates();
  return stored.Read() == 1;
}

bool Available(PlaySetting setting) {
  return setting != PlaySetting::Vibration || DeviceVibrates();
}

void Set(PlaySetting setting, bool on) {
  Stored(setting).Write(on ? 1 : 0);
  Apply(setting);
}

void ApplyStored() {
  Apply(PlaySetting::LargerText);
}

void Pulse(platform::FeelMoment moment) {
  // A stored 1 counts as on even where the device cannot vibrate, so availability is checked too.
  if (Available(PlaySetting::Vibration) && IsOn(PlaySetting::Vibration)) {
    platform::Feel::Current().Pulse(moment);
  }
}

}  // namespace bistro::play_settings
