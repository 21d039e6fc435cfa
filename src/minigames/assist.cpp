/*
 * Picks between the two constant factor sets by the Assist setting, read afresh each call.
 */
#include "minigames/assist.h"

#include "settings/play_settings.h"

namespace bistro {

const AssistFactors& CurrentAssist() {
  return play_settings::IsOn(PlaySetting::Assist) ? kAssisted : kUnassisted;
}

}  // namespace bistro
