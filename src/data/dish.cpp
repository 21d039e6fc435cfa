#include "data/dish.h"

#include <algorithm>

#include "data/appliance.h"
#include "data/ingredient.h"
#include "data/progress.h"

namespace bistro {
namespace {

std::string StarsKey(const Dish& dish) {
  return dish.name + "Stars";
}

}  // namespace

int Dish::Cost() const {
  int total = 0;
  for (const DishIngredient& line : ingredients) total += line.ingredient->Cost() * line.amount;
  return total;
}

int Dish::Stars() {
  const std::string key = StarsKey(*this);
  if (Progress().HasKey(key)) stars = Progress().GetInt(key);
  return stars;
}

void Dish::Stars(int value) {
  stars = value;
  WriteProgress(StarsKey(*this), value);
}

bool Dish::HasIngredients() const {
  return HasFoodIngredients() &&
         std::none_of(appliances.begin(), appliances.end(),
                      [](const Appliance* appliance) { return appliance->Locked(); });
}

bool Dish::HasFoodIngredients() const {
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
  for (const DishIngredient& line : ingredients) {
    line.ingredient->Stock(line.ingredient->Stock() + sign * line.amount);
  }
}

}  // namespace bistro
