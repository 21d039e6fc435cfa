/*
 * Gathers the contract's paths into one list: root, title and text of each popup, then the
 * buttons, then the overlays.
 */
#include "shell/screens/screen_contract.h"

namespace bistro::screen_contract {

std::vector<std::string> AllPaths() {
  std::vector<std::string> paths;
  for (const PopUpPaths& popUp : {kPopUpMessage, kPopUpDialog, kPopUpDialogNoCoins}) {
    paths.insert(paths.end(), {std::string(popUp.root), popUp.title(), popUp.text()});
  }
  // The message popup has only an OK button, so it stays out of the Yes and No loop.
  paths.push_back(kPopUpMessage.button(kButtonOk));
  for (const PopUpPaths& dialog : {kPopUpDialog, kPopUpDialogNoCoins}) {
    paths.insert(paths.end(), {dialog.button(kButtonYes), dialog.button(kButtonNo)});
  }
  for (std::string_view path : {kLoadingMenu, kLoadingAnimation, kTransition, kTransitionBlack}) {
    paths.emplace_back(path);
  }
  return paths;
}

}  // namespace bistro::screen_contract
