#pragma once

#include "platform/scenes/scene_system.h"

namespace bistro {

/// The scene the game opens first; it is loaded once per run.
inline constexpr const char* kFirstScene = "SplashScreen";

/// Registers every scene file of the content folder with the scene system.
void RegisterGameScenes(platform::SceneSystem& scenes);

}  // namespace bistro
