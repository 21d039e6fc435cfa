#pragma once

#include <string_view>

namespace bistro {

// The names under which the mini-games record their grades, one per game: the end screen
// merges adjacent records of one name into one row, so each game's phase keeps a row of its own.
inline constexpr const char* kTapAtTheRightTimePhase = "Tap at the right time";
inline constexpr const char* kSlicePhase = "Slice along the line";
inline constexpr const char* kTapWhenItsDonePhase = "Tap when it's done";
inline constexpr const char* kTouchAndHoldPhase = "Touch and hold";
inline constexpr const char* kMixFoodPhase = "Mix food";
inline constexpr const char* kDragTheIngredientsPhase = "Drag the ingredients";
inline constexpr const char* kKneadingPhase = "Kneading the dough";
inline constexpr const char* kDressTheBasePhase = "Dress the base";

/// The name of the records of the mini-game that plays in the scene `sceneName` ("SliceFood"
/// gives "Slice along the line"); empty for a scene that is no mini-game's.
constexpr std::string_view PhaseNameOfScene(std::string_view sceneName) {
  constexpr std::string_view kScenes[][2] = {
      {"TapAtTheRightTime", kTapAtTheRightTimePhase},
      {"SliceFood", kSlicePhase},
      {"TapWhenItsDone", kTapWhenItsDonePhase},
      {"TouchAndHold", kTouchAndHoldPhase},
      {"MixFood", kMixFoodPhase},
      {"DragTheIngredients", kDragTheIngredientsPhase},
      {"Kneading", kKneadingPhase},
      {"DressTheBase", kDressTheBasePhase},
  };
  for (const auto& [scene, name] : kScenes) {
    if (scene == sceneName) return name;
  }
  return {};
}

}  // namespace bistro
