#pragma once

#include <string>
#include <vector>

#include "platform/content/asset_refs.h"

namespace bistro {

class Dish;

/// A menu of the catalogue: a card in the menu picker and a list of dishes. A menu may stay
/// locked until enough stars have been earned in another menu.
class FoodMenu {
 public:
  /// Shown to the player; also the key of the menu's "seen" mark. Unique among menus.
  std::string name;
  platform::SpriteRef icon;
  platform::SpriteRef titleSprite;
  /// The menu whose dishes' stars unlock this one; none for a menu that is never locked.
  FoodMenu* menuToEarnStarsIn = nullptr;
  /// Stars to earn in `menuToEarnStarsIn` to unlock THIS menu.
  int starsRequiredToUnlockNextMenu = 0;
  std::vector<Dish*> dishes;

  /// The sum of the dishes' best star ratings.
  int TotalStarsEarned() const;
  /// True while the other menu's stars are fewer than this menu requires.
  bool Locked() const;
};

}  // namespace bistro
