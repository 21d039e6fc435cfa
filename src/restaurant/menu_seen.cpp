/*
 * Keeps the seen mark in stored preferences under the menu's name, so a renamed menu counts as
 * unseen.
 */
#include "restaurant/menu_seen.h"

#include "platform/prefs/stored_value.h"

namespace bistro {

bool MenuSeen(const FoodMenu& menu) {
  return platform::StoredText(menu.name).Stored();
}

void MarkMenuSeen(const FoodMenu& menu) {
  platform::StoredText(menu.name).Write("y");
}

}  // namespace bistro
