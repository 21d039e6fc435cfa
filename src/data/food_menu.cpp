/*
 * Works out a menu's star total and lock from the dishes' current ratings at each call.
 */
#include "data/food_menu.h"

#include "data/dish.h"

namespace bistro {

int FoodMenu::TotalStarsEarned() const {
  int total = 0;
  for (Dish* dish : dishes) total += dish->Stars();
  return total;
}

bool FoodMenu::Locked() const {
  return menuToEarnStarsIn && menuToEarnStarsIn->TotalStarsEarned() < starsRequiredToUnlockNextMenu;
}

}  // namespace bistro
