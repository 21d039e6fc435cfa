#pragma once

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

}  // namespace bistro
