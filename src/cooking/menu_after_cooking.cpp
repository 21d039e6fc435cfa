/*
 * Finds the menu to show after a cooking by comparing the locks now with a list that LockedMenus
 * must have gathered before the stars counted.
 */
#include "cooking/menu_after_cooking.h"

#include <algorithm>

#include "data/data.h"

namespace bistro {

std::vector<const FoodMenu*> LockedMenus() {
  std::vector<const FoodMenu*> locked;
  for (const FoodMenu& menu : Data::AllMenus()) {
    if (menu.Locked()) locked.push_back(&menu);
  }
  return locked;
}

const FoodMenu* MenuAfterCooking(const Dish& dish,
                                 const std::vector<const FoodMenu*>& lockedBefore) {
  for (const FoodMenu* menu : lockedBefore) {
    if (!menu->Locked()) return menu;
  }
  for (const FoodMenu& menu : Data::AllMenus()) {
    // Compares addresses, so `dish` must be the catalogue's own object; a copy would match no
    // menu.
    if (std::find(menu.dishes.begin(), menu.dishes.end(), &dish) != menu.dishes.end()) {
      return &menu;
    }
  }
  return nullptr;
}

}  // namespace bistro
