/*
 * Answers what a dish costs and whether it can be cooked, and changes its stored rating and the
 * stock. Stock and locks belong to the linked groceries and appliances, so cooking one dish can
 * affect others that share them. Every line must point at a grocery, as the pointers are followed
 * untested.
 */
#include "data/dish.h"

#include <algorithm>
#include <cstdint>

#include "data/appliance.h"
#include "data/ingredient.h"
#include "data/saturated.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/stored_value.h"

namespace bistro {
namespace {

platform::StoredInt StarsRecord(const std::string& name, int authoredStars) {
  return platform::StoredInt(name + "Stars", authoredStars);
}

}  // namespace

int Dish::Cost() const {
  std::int64_t total = 0;
  for (const DishIngredient& line : ingredients) {
    // The total is capped after each line, so the 64-bit sum cannot overflow however many lines
    // follow.
    total = Saturated(total + std::int64_t{line.ingredient->Cost()} * line.amount);
  }
  return static_cast<int>(total);
}

int Dish::Stars() const {
  return StarsRecord(name, authoredStars).Read();
}

void Dish::Stars(int value) {
  StarsRecord(name, authoredStars).Write(value);
}

bool Dish::HasIngredients() const {
  return HasFoodIngredients() &&
         std::none_of(appliances.begin(), appliances.end(),
                      [](const Appliance* appliance) { return appliance->Locked(); });
}

bool Dish::HasFoodIngredients() const {
  // A dish without lines passes, as all_of is true for an empty list.
  return std::all_of(ingredients.begin(), ingredients.end(), [](const DishIngredient& line) {
    return line.ingredient->Stock() >= line.amount;
  });
}

void Dish::RemoveIngredientsNeededForDish() {
  ChangeStock(-1);
}

void Dish::AddIngredientsNeededForDish() {
  ChangeStock(+1);
}

void Dish::ChangeStock(int sign) {
  platform::SaveAsOne save;
  for (const DishIngredient& line : ingredients) {
    // Widening to 64 bits before the arithmetic keeps a large amount from overflowing int.
    line.ingredient->Stock(
        Saturated(std::int64_t{line.ingredient->Stock()} + std::int64_t{sign} * line.amount));
  }
}

}  // namespace bistro
