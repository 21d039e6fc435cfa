#pragma once

#include <string_view>

namespace bistro {

/// A mini-game scene that a creation phase may name, and what that game reads of the phase.
struct MiniGameScene {
  std::string_view sceneName;
  /// The game shows the phase's ingredient, so it cannot be played without one.
  bool needsIngredient = false;
  /// The game times the phase, or one pass of its arrow, by `timeLimit`.
  bool readsTimeLimit = false;
  /// The game plays `ingredientAmount` turns.
  bool playsTurns = false;
};

/// The mini-game scenes; "content/scenes/<sceneName>.json" plays each.
inline constexpr MiniGameScene kMiniGameScenes[] = {
    {.sceneName = "TapAtTheRightTime",
     .needsIngredient = true,
     .readsTimeLimit = true,
     .playsTurns = true},
    {.sceneName = "SliceFood", .needsIngredient = true, .readsTimeLimit = true},
    {.sceneName = "TapWhenItsDone", .readsTimeLimit = true},
    {.sceneName = "TouchAndHold", .needsIngredient = true, .readsTimeLimit = true},
    {.sceneName = "MixFood"},
    {.sceneName = "DragTheIngredients", .readsTimeLimit = true},
    {.sceneName = "Kneading", .readsTimeLimit = true},
    {.sceneName = "DressTheBase", .readsTimeLimit = true},
};

/// The mini-game scene of that name, or nullptr.
inline const MiniGameScene* FindMiniGameScene(std::string_view sceneName) {
  for (const MiniGameScene& scene : kMiniGameScenes) {
    if (scene.sceneName == sceneName) return &scene;
  }
  return nullptr;
}

}  // namespace bistro
