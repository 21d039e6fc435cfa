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

}  // namespace bistro::minigame_paths
