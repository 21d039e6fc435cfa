/*
 * Gives the restaurant's screens their shared lookups and the wiring of the one back button.
 * Lookups start at the canvas, and where it is missing they give nullptr and the back button calls
 * do nothing. SetBackAction replaces what the code wired before, so AddBackAction has to follow it
 * to have an effect that lasts.
 */
#include "restaurant/restaurant_scene.h"

#include <string>

#include "common/screen_writes.h"
#include "platform/engine/engine.h"
#include "restaurant/restaurant_contract.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

namespace contract = restaurant_contract;

platform::ScreenObject* RestaurantScene::Canvas() {
  if (!canvas_) canvas_ = platform::Engine::Current().scenes().FindObject("Canvas");
  return canvas_.get();
}

platform::ScreenObject* RestaurantScene::Below(std::string_view path) {
  platform::ScreenObject* root = Canvas();
  return root ? root->Find(path) : nullptr;
}

MenuManager* RestaurantScene::Menus() {
  platform::ScreenObject* root = Canvas();
  return root ? root->Find<MenuManager>() : nullptr;
}

void RestaurantScene::SetRowAction(
    platform::ScreenObject& row, std::string_view path,
    std::function<void(platform::Ref<platform::ScreenObject>)> action) {
  // The click keeps a handle, not the reference, because the row may be destroyed before the
  // press.
  ReplaceClick(
      ButtonAt(row, path),
      [action = std::move(action), held = platform::Ref<platform::ScreenObject>(&row)] {
        action(held);
      },
      owner_);
}

void RestaurantScene::ShowBackButton() {
  if (platform::ScreenObject* root = Canvas()) SetActiveAt(*root, contract::kBackButton, true);
}

void RestaurantScene::SetBackAction(std::function<void()> action) {
  if (platform::ScreenObject* root = Canvas()) {
    ReplaceClick(ButtonAt(*root, contract::kBackButton), std::move(action), owner_);
  }
}

void RestaurantScene::AddBackAction(std::function<void()> action) {
  platform::ScreenObject* root = Canvas();
  if (platform::Button* back = root ? ButtonAt(*root, contract::kBackButton) : nullptr) {
    back->onClick.AddCallback(std::move(action), &owner_);
  }
}

void RestaurantScene::BackHides(std::vector<std::string_view> paths) {
  if (paths.empty()) {
    SetBackAction([this] { GoHome(); });
    return;
  }
  // With "Menu" and "MenuPicker", the first press hides Menu, the second MenuPicker and the third
  // goes home. The views are kept between presses, so their text must outlive them, as the
  // contract's constants do.
  SetBackAction([this, paths] {
    if (platform::ScreenObject* hidden = Below(paths.front())) hidden->SetActiveFlag(false);
    BackHides({paths.begin() + 1, paths.end()});
  });
}

void RestaurantScene::GoHome() {
  if (MenuManager* menus = Menus())
    menus->LoadSceneWithComingTransition(std::string(contract::kHomeScene));
}

}  // namespace bistro
