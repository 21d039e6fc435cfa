#pragma once

#include "data/dish.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Which list a dish entry belongs to: a card of the picker names its dish in "Name" and shows
/// the reward and the missing-groceries mark; the menu screen names it in "Text".
enum class DishEntryKind { Card, MenuScreen };

/// Shows the dish on its entry: picture, name, best stars, and whether it can be made now.
void FillDishEntry(platform::ScreenObject& entry, const Dish& dish, DishEntryKind kind);

/// Of the star marks under `holder`, the first `stars` are shown and all others hidden.
void ShowStarMarks(platform::ScreenObject* holder, int stars);

}  // namespace bistro
