/*
 * Fills one entry of a dish list from the dish's present state. Nothing here follows later
 * changes, so an entry has to be filled again after stock or stars change.
 */
#include "restaurant/dish_entry.h"

#include <string>

#include "common/screen_writes.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

void ShowStarMarks(platform::ScreenObject* holder, int stars) {
  if (!holder) return;
  for (std::size_t i = 0; i < holder->childCount(); ++i) {
    // With `stars` 2 and three marks, children 0 and 1 are shown and 2 is hidden; a number above
    // the count shows them all.
    holder->child(i).SetActiveFlag(static_cast<int>(i) < stars);
  }
}

void FillDishEntry(platform::ScreenObject& entry, const Dish& dish, DishEntryKind kind) {
  const bool card = kind == DishEntryKind::Card;
  ShowSpriteAt(entry, contract::kEntryIcon, dish.sprite.path);
  WriteTextAt(entry, card ? contract::kEntryCardName : contract::kEntryMenuName, dish.name);
  ShowStarMarks(entry.Find(contract::kEntryStars), dish.Stars());
  const bool canMake = dish.HasIngredients();
  SetActiveAt(entry, contract::kEntryYes, canMake);
  SetActiveAt(entry, contract::kEntryNo, !canMake);
  // The parts below are written on cards only.
  if (!card) return;
  SetActiveAt(entry, contract::kEntryMissing, !canMake);
  WriteTextAt(entry, contract::kEntryMaxReward, std::to_string(dish.earnings3Star));
}

}  // namespace bistro
