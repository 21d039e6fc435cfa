#pragma once

#include "data/appliance.h"
#include "data/ingredient.h"

namespace bistro {

class MenuManager;

// Sales for coins. Each takes the price, with the buy sound when there is a sound manager, and
// stores what was bought, all in one save. Without enough coins nothing is taken or stored and
// the player is offered coins for a video instead (through `menus`, when there is one). Each
// returns whether it sold.

/// One pack of the ingredient: its `buyingAmount` of units more in stock.
bool SellPack(Ingredient& ingredient, MenuManager* menus);
/// The appliance, the player's from now on.
bool SellAppliance(Appliance& appliance, MenuManager* menus);

}  // namespace bistro
