/*
 * Connects the settings panel's rows to play_settings. A tap reaches Switch, which flips the
 * stored value and redraws that one row, while ShowSettings redraws them all. The rows keep no
 * state of their own: ShowRow asks play_settings each time.
 */
#include "settings/play_settings_panel.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/ui/button.h"

namespace bistro {
namespace {

constexpr std::array kSettings{PlaySetting::Assist, PlaySetting::LeftHanded, PlaySetting::Vibration,
                               PlaySetting::LargerText};
// In the order of PlaySetting, since RowOf uses the enum's value as the index; a new setting needs
// its entry here and in kSettings.
constexpr std::array<std::string_view, 4> kRows{"Assist", "LeftHanded", "Vibration", "LargerText"};

const platform::ComponentType<PlaySettingsPanel> kPlaySettingsPanelType(
    "PlaySettingsPanel", [](auto& type) {
      type.Operation("AssistOnOff", &PlaySettingsPanel::AssistOnOff)
          .Operation("LeftHandedOnOff", &PlaySettingsPanel::LeftHandedOnOff)
          .Operation("VibrationOnOff", &PlaySettingsPanel::VibrationOnOff)
          .Operation("LargerTextOnOff", &PlaySettingsPanel::LargerTextOnOff)
          .Operation("ShowSettings", &PlaySettingsPanel::ShowSettings);
      // Each row name is expanded into the paths it must have, such as "Assist/Switch/On".
      for (std::string_view row : kRows) {
        type.RequiresPath(std::string(row) + "/Switch/On")
            .RequiresPath(std::string(row) + "/Switch/Off")
            .RequiresPath(std::string(row) + "/Line");
      }
      type.RequiresPath("Vibration/NoVibration");
    });

void SetActiveAt(platform::ScreenObject& row, std::string_view path, bool active) {
  if (platform::ScreenObject* object = row.Find(path)) object->SetActiveFlag(active);
}

// The row of the setting below the panel's object.
std::string_view RowOf(PlaySetting setting) {
  return kRows[static_cast<std::size_t>(setting)];
}

}  // namespace

void PlaySettingsPanel::ShowSettings() {
  for (PlaySetting setting : kSettings) ShowRow(setting);
}

void PlaySettingsPanel::Switch(PlaySetting setting) {
  // Without this check a tap could store a value for vibration on a device that has none.
  if (!play_settings::Available(setting)) return;
  play_settings::Set(setting, !play_settings::IsOn(setting));
  ShowRow(setting);
}

void PlaySettingsPanel::ShowRow(PlaySetting setting) const {
  platform::ScreenObject* row = object().Find(RowOf(setting));
  if (!row) return;
  const bool available = play_settings::Available(setting);
  // An unavailable setting is drawn as off whatever is stored, and the stored value stays as it
  // was.
  const bool on = available && play_settings::IsOn(setting);
  SetActiveAt(*row, "Switch", available);
  SetActiveAt(*row, "Switch/On", on);
  SetActiveAt(*row, "Switch/Off", !on);
  SetActiveAt(*row, "Line", available);
  // Only the vibration row has this line, which takes the place of "Line" when vibration is
  // unavailable.
  if (setting == PlaySetting::Vibration) SetActiveAt(*row, "NoVibration", !available);
  if (auto* button = row->Find<platform::Button>()) button->interactable = available;
}

}  // namespace bistro
