#pragma once

#include "data/food_menu.h"

namespace bistro {

// The player has seen a menu unlocked: its card no longer shows the locked look. Stored as the
// menu's name with the value "y"; only the key's presence counts.

bool MenuSeen(const FoodMenu& menu);
/// Stores the mark and saves.
void MarkMenuSeen(const FoodMenu& menu);

}  // namespace bistro
