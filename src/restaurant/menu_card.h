#pragma once

#include <string>

#include "data/food_menu.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// What unlocks the menu: "Earn 5 stars in Breakfast to unlock this menu".
std::string UnlockRequirement(const FoodMenu& menu);

/// Gives a card of the picker its look: a locked menu, and an unlocked one the player has not
/// seen yet, show the locked overlay with the menu's icon and its requirement; an unlocked menu
/// shows its title, and the overlay only until it has been seen.
void FillMenuCard(platform::ScreenObject& card, const FoodMenu& menu);

}  // namespace bistro
