#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bistro {

/// Where a popup of the screen manager keeps its texts and buttons, as paths below "Canvas".
struct PopUpPaths {
  std::string_view root;

  std::string title() const { return Below("/AnimationHolder/Body/HeaderHolder/TextHeader"); }
  std::string text() const {
    return Below("/AnimationHolder/Body/ContentHolder/TextBG/TextHeader");
  }
  std::string button(std::string_view name) const {
    return Below("/AnimationHolder/Body/ButtonsHolder/") + std::string(name);
  }

 private:
  std::string Below(std::string_view path) const { return std::string(root) + std::string(path); }
};

/// The objects the screen manager looks up below its "Canvas"; every scene with a manager
/// authors all of them. Each popup root carries a Menu.
namespace screen_contract {

inline constexpr PopUpPaths kPopUpMessage{"PopUps/PopUpMessage"};
inline constexpr PopUpPaths kPopUpDialog{"PopUps/PopUpDialog"};
inline constexpr PopUpPaths kPopUpDialogNoCoins{"PopUps/PopUpDialogNoCoins"};
inline constexpr std::string_view kButtonOk = "ButtonOk";
inline constexpr std::string_view kButtonYes = "ButtonYes";
inline constexpr std::string_view kButtonNo = "ButtonNo";
/// The loading overlay, and the object below it whose controller has the state "Arriving".
inline constexpr std::string_view kLoadingMenu = "LoadingMenu";
inline constexpr std::string_view kLoadingAnimation = "LoadingMenu/AnimationHolder";
/// Objects whose controllers have the trigger "Show".
inline constexpr std::string_view kTransition = "Transition";
inline constexpr std::string_view kTransitionBlack = "TransitionBlack";

/// Every path above.
std::vector<std::string> AllPaths();

}  // namespace screen_contract
}  // namespace bistro
