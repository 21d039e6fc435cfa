#pragma once

namespace bistro::minigame_paths {

// The objects below "Canvas" that the mini-game scenes share by name.

/// Holds the copy of the phase's appliance or game version template.
inline constexpr const char* kVersionPrefabHolder = "VersionPrefabHolder";
/// Holds the copy of the phase's ingredient template.
inline constexpr const char* kPrefabHolder = "PrefabHolder";
/// The goal bar of the games that fill one.
inline constexpr const char* kProgressBar = "ProgressBar";
/// The area the player taps or holds.
inline constexpr const char* kTapZone = "TapZone";

/// The panel that ends a practice run, and below it the card that shows the grade (a toast's
/// "ToastBg": the five grade pictures, then "Reason") and its two buttons.
inline constexpr const char* kPracticePanel = "PopUps/PopUpPractice";
inline constexpr const char* kPracticeGrade = "AnimationHolder/Body/Grade/ToastBg";
inline constexpr const char* kPracticeAgain = "AnimationHolder/Body/ButtonsHolder/ButtonAgain";
inline constexpr const char* kPracticeBack = "AnimationHolder/Body/ButtonsHolder/ButtonBack";

}  // namespace bistro::minigame_paths
