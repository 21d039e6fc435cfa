#pragma once

#include "data/food_menu.h"
#include "restaurant/dish_screen.h"
#include "restaurant/restaurant_scene.h"

namespace bistro {

/// The menu picker: a carousel of one card per menu, each listing its dishes (locked ones
/// telling what unlocks them), opened as it is or scrolled by the carousel's own moves to one
/// menu.
class MenuPicker {
 public:
  /// From opening the picker until the dish information screen is hidden.
  static constexpr float kHidesDishScreen = 0.5f;
  /// From building the picker's cards until the picker shows with their dishes.
  static constexpr float kBuildDelay = 0.01f;
  /// From the focus entry until the carousel starts moving, and between its moves.
  static constexpr float kFocusDelay = 0.2f;
  static constexpr float kFocusMoveInterval = 0.1f;

  MenuPicker(RestaurantScene& scene, DishScreen& dishScreen)
      : scene_(scene), dishScreen_(dishScreen) {}
  MenuPicker(const MenuPicker&) = delete;
  MenuPicker& operator=(const MenuPicker&) = delete;

  /// Builds the cards and shows the picker.
  void Open();
  /// The picker, scrolled to the last unlocked menu.
  void OpenAtLastUnlocked();
  /// The picker, scrolled to `menu`.
  void OpenAt(const FoodMenu& menu);
  /// Back from a dish: the cards' dish lists show what changed, and the next back press hides
  /// the picker.
  void ReturnFromDish();

 private:
  void ShowMenuCards();
  /// Refreshes the dish lists of the cards; builds the picker first when it has not been
  /// built in this scene.
  void LoadMenues();
  /// Opens the picker and, kFocusDelay later, moves its carousel to the card at `index`.
  void OpenAtIndex(int index);
  void FocusMenu(int index);

  RestaurantScene& scene_;
  DishScreen& dishScreen_;
};

}  // namespace bistro
