#pragma once

#include <string>

#include "platform/content/asset_refs.h"

namespace bistro {

/// A grocery of the catalogue. Its stock is player progress, kept under name + "Stock".
class Ingredient {
 public:
  /// Shown to the player; the stem of the stock key, unique among ingredients.
  std::string name;
  platform::SpriteRef sprite;
  /// Stock the player holds before the stock was ever written.
  int startingAmount = 0;
  /// Coins one purchase costs.
  int cost = 0;
  /// How each mini-game shows the ingredient; empty where no game shows it.
  platform::TemplateRef prefabTapAtTheRightTime;
  platform::TemplateRef prefabSlice;
  platform::TemplateRef prefabDragIngredients;
  platform::TemplateRef prefabTapWhenItsDone;
  platform::TemplateRef prefabTouchAndHold;
  /// Units one purchase adds to the stock; at least 1, since the unit price divides by it.
  int buyingAmount = 1;

  /// The price of one unit, rounded down.
  int Cost() const;
  /// Units in stock: the stored number once one was written, `startingAmount` before.
  int Stock() const;
  /// Stores the stock and saves.
  void Stock(int value);
};

}  // namespace bistro
