#pragma once

#include <deque>

#include "data/appliance.h"
#include "data/dish.h"
#include "data/food_menu.h"
#include "data/ingredient.h"

namespace bistro {

/// Every record of one catalogue file, in authored order. Records point at each other inside
/// it, and the deques keep them in place as they are added, so a catalogue is never copied.
struct Catalogue {
  Catalogue() = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  std::deque<FoodMenu> AllMenus;
  std::deque<Dish> dishes;
  std::deque<Ingredient> AllIngredients;
  std::deque<Appliance> AllAppliances;
};

}  // namespace bistro
