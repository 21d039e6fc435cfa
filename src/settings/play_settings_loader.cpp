/*
 * Registers the component that, on starting, hands the stored text size to the text system through
 * play_settings.
 */
#include "settings/play_settings_loader.h"

#include "platform/content/component_type.h"
#include "settings/play_settings.h"

namespace bistro {

const platform::ComponentType<PlaySettingsLoader> kPlaySettingsLoaderType("PlaySettingsLoader",
                                                                          [](auto&) {});

void PlaySettingsLoader::OnStart() {
  play_settings::ApplyStored();
}

}  // namespace bistro
