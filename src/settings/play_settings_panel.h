#pragma once

#include "platform/core/component.h"
#include "settings/play_settings.h"

namespace bistro {

/// The settings panel's switches for the settings of play, one row each below the component's
/// object: "Assist", "LeftHanded", "Vibration" and "LargerText". A row carries a Button (a tap
/// anywhere on it switches), a "Switch" whose children "On" and "Off" picture the switch in
/// either state, and its line that says what it does. The vibration row also has a line
/// "NoVibration", shown in place of its line where the device cannot vibrate; there the row is
/// not interactable and shows no switch.
class PlaySettingsPanel : public platform::ComponentOf<PlaySettingsPanel> {
 public:
  void AssistOnOff() { Switch(PlaySetting::Assist); }
  void LeftHandedOnOff() { Switch(PlaySetting::LeftHanded); }
  void VibrationOnOff() { Switch(PlaySetting::Vibration); }
  void LargerTextOnOff() { Switch(PlaySetting::LargerText); }
  /// Shows every row as its setting stands.
  void ShowSettings();

 protected:
  /// As the panel opens, so the frame that opens it already shows the stored settings.
  void OnActivated() override { ShowSettings(); }

 private:
  void Switch(PlaySetting setting);
  void ShowRow(PlaySetting setting) const;
};

}  // namespace bistro
