#pragma once

#include <string>
#include <vector>

#include "data/dish_records.h"
#include "platform/content/asset_refs.h"

namespace bistro {

class Appliance;

/// A dish of the catalogue: what it earns, what it needs and the steps that cook it. Its best
/// star rating is player progress, kept under name + "Stars".
class Dish {
 public:
  /// `stars` is the rating of a dish never cooked, as authored (normally 0).
  explicit Dish(int stars = 0) : authoredStars(stars) {}

  /// Shown to the player; the stem of the stars key, unique among dishes.
  std::string name;
  platform::SpriteRef sprite;
  /// Authored picture object of the dish; the game builds it nowhere.
  platform::TemplateRef prefab;
  /// Coins paid for a cooking that ends with one, two or three stars.
  int earnings1Star = 0;
  int earnings2Star = 0;
  int earnings3Star = 0;
  StarGoals goals;
  /// Groceries consumed by one cooking, in authored order.
  std::vector<DishIngredient> ingredients;
  /// Appliances that must be bought before the dish can be cooked.
  std::vector<Appliance*> appliances;
  /// The cooking steps, played in this order.
  std::vector<DishCreationPhase> creationPhases;

  /// The grocery cost of one cooking: each line's unit price, rounded down, times its amount;
  /// at most the largest int.
  int Cost() const;
  /// The best star rating: the stored one once written, the authored one before.
  int Stars() const;
  /// Stores the rating and saves.
  void Stars(int value);
  /// True when the stock covers every line and every appliance is bought.
  bool HasIngredients() const;
  /// True when the stock covers every line, whatever the appliances.
  bool HasFoodIngredients() const;
  /// Takes one cooking's groceries out of stock, line by line, without checking the stock; the
  /// lines are saved as one.
  void RemoveIngredientsNeededForDish();
  /// Puts one cooking's groceries into stock, line by line, saved as one.
  void AddIngredientsNeededForDish();

 private:
  void ChangeStock(int sign);

  int authoredStars;  // what Stars() reads until a rating is stored
};

}  // namespace bistro
