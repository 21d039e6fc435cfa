#pragma once

#include "data/appliance.h"
#include "data/ingredient.h"
#include "platform/core/screen_object.h"

namespace bistro {

// The rows of the shop's two lists: a grocery row sells packs of one ingredient, an appliance
// row sells one appliance once.

/// The row shows the ingredient: picture, name, pack price and size, and its stock, blue while
/// there is some and red when there is none.
void ShowGroceryRow(platform::ScreenObject& row, const Ingredient& ingredient);
/// After a pack was bought: the new stock, a lighter blue while there is some, else red.
void ShowBoughtStock(platform::ScreenObject& row, int stock);
/// The row shows the appliance: picture and name, then the price and buy button while it is
/// still to buy, or the owned mark.
void ShowApplianceShopRow(platform::ScreenObject& row, const Appliance& appliance);

}  // namespace bistro
