#pragma once

#include <string>

namespace bistro {

/// For a scene opened on its own: when the scene is a creation phase of some dish in the
/// catalogue, makes the first such dish and phase the cooking in progress, so a mini-game has
/// something to cook. Returns false when no dish cooks in that scene.
bool PrepareTestDish(const std::string& sceneName);

}  // namespace bistro
