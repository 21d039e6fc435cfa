/*
 * Reads and writes an ingredient's stock through a stored integer made for each call, and derives
 * its unit price.
 */
#include "data/ingredient.h"

#include "platform/prefs/stored_value.h"

namespace bistro {
namespace {

platform::StoredInt StockRecord(const Ingredient& ingredient) {
  return platform::StoredInt(ingredient.name + "Stock", ingredient.startingAmount);
}

}  // namespace

int Ingredient::Cost() const {
  // A cost of 3 for 4 units gives 0.
  return cost / buyingAmount;
}

int Ingredient::Stock() const {
  return StockRecord(*this).Read();
}

void Ingredient::Stock(int value) {
  StockRecord(*this).Write(value);
}

}  // namespace bistro
