#include "data/ingredient.h"

#include "data/progress.h"

namespace bistro {
namespace {

std::string StockKey(const Ingredient& ingredient) {
  return ingredient.name + "Stock";
}

}  // namespace

int Ingredient::Cost() const {
  return cost / buyingAmount;
}

int Ingredient::Stock() const {
  const std::string key = StockKey(*this);
  return Progress().HasKey(key) ? Progress().GetInt(key) : startingAmount;
}

void Ingredient::Stock(int value) {
  stockAmount = value;
  WriteProgress(StockKey(*this), value);
}

}  // namespace bistro
