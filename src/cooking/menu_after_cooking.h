#pragma once

#include <vector>

#include "data/dish.h"
#include "data/food_menu.h"

namespace bistro {

// Where the end screen leads on: the menu a cooking's stars have just opened, or the dish's own.

/// The menus of the catalogue locked now, in the picker's order.
std::vector<const FoodMenu*> LockedMenus();

/// The first of `lockedBefore` (the menus locked before the cooking's stars were counted) that
/// is open now; else the first menu that lists `dish`; nullptr when none does.
const FoodMenu* MenuAfterCooking(const Dish& dish,
                                 const std::vector<const FoodMenu*>& lockedBefore);

}  // namespace bistro
