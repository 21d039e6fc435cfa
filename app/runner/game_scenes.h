#pragma once

#include "platform/scenes/scene_system.h"

namespace bistro {

/// The scene the game opens first.
inline constexpr const char* kFirstScene = "SplashScreen";

/// Registers the game's scenes with the scene system.
void RegisterGameScenes(platform::SceneSystem& scenes);

}  // namespace bistro
