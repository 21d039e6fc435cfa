#pragma once

#include "data/appliance.h"
#include "data/dish.h"
#include "platform/core/screen_object.h"

namespace bistro {

// The rows of the dish information screen: one for an appliance of the dish, then one per
// ingredient line, each with what the player has and a buy control for what is missing.

/// The appliance the dish's row shows: the first one still to buy, so a dish kept from
/// cooking by an appliance always names it; else the first; nullptr for a dish with none.
Appliance* ApplianceToShow(const Dish& dish);

/// The row shows the appliance, with its price when it is still to buy.
void ShowApplianceRow(platform::ScreenObject& row, const Appliance& appliance);
/// The row shows the ingredient line: stock, need, and the price of a pack when the stock
/// falls short.
void ShowIngredientRow(platform::ScreenObject& row, const DishIngredient& line);
/// "In stock: N", red when nothing is left.
void ShowStock(platform::ScreenObject& row, int stock);
/// The row's check mark when `covered`, otherwise its buy control.
void ShowCovered(platform::ScreenObject& row, bool covered);
/// The screen's hint to buy what is missing, shown only while the dish cannot be made.
void ShowMissingHint(const platform::ScreenObject& screen, const Dish& dish);

}  // namespace bistro
