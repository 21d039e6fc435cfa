#pragma once

#include <string_view>

namespace bistro {

/// A mini-game scene that a creation phase may name, and whether that game shows the phase's
/// ingredient and so cannot be played without one.
struct MiniGameScene {
  std::string_view sceneName;
  bool needsIngredient = false;
};

/// The seven mini-game scenes; "content/scenes/<sceneName>.json" plays each.
inline constexpr MiniGameScene kMiniGameScenes[] = {
    {"TapAtTheRightTime", true}, {"SliceFood", true}, {"TapWhenItsDone", false},
    {"TouchAndHold", true},      {"MixFood", false},  {"DragTheIngredients", false},
    {"Kneading", false},
};

/// The mini-game scene of that name, or nullptr.
inline const MiniGameScene* FindMiniGameScene(std::string_view sceneName) {
  for (const MiniGameScene& scene : kMiniGameScenes) {
    if (scene.sceneName == sceneName) return &scene;
  }
  return nullptr;
}

}  // namespace bistro
