#pragma once

#include "platform/core/status.h"
#include "platform/scenes/scene_system.h"

namespace bistro {

/// For a run that opens another scene than the first: builds the first scene's objects that
/// live across loads (those of the sound and the ads managers) straight into the survivors and
/// brings them to life, as the first scene would have left them, without the rest of it: no
/// splash plays and no scene load is reported. Call it before the chosen scene loads. Returns
/// the first scene's problems when it cannot be built; then nothing is added.
platform::Status AdoptFirstSceneSurvivors(platform::SceneSystem& scenes);

}  // namespace bistro
