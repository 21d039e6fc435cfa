/*
 * Writes the appliance and ingredient rows of the dish screen. Both row functions set the stock,
 * need and amount parts explicitly, shown or hidden, so a row that held one kind of line can be
 * filled with another. ShowStock and ShowCovered also work alone, to update a row after a
 * purchase.
 */
#include "restaurant/dish_rows.h"

#include <string>

#include "common/screen_writes.h"
#include "data/ingredient.h"
#include "platform/ui/text.h"
#include "restaurant/price_tag.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

constexpr platform::Color kInStockColor{131 / 255.0f, 143 / 255.0f, 199 / 255.0f, 1};
constexpr platform::Color kOutOfStockColor{1, 0, 0, 1};

}  // namespace

// For appliances A (owned), B and C (both locked) this gives B, then C once B is bought, and A
// when none is locked.
Appliance* ApplianceToShow(const Dish& dish) {
  for (Appliance* appliance : dish.appliances) {
    if (appliance->Locked()) return appliance;
  }
  return dish.appliances.empty() ? nullptr : dish.appliances.front();
}

void ShowApplianceRow(platform::ScreenObject& row, const Appliance& appliance) {
  row.SetActiveFlag(true);
  WriteTextAt(row, contract::kRowName, appliance.name);
  ShowSpriteAt(row, contract::kRowIcon, appliance.sprite.path);
  // An appliance has no stock, need or pack size, so these parts are hidden; ShowIngredientRow
  // shows them again.
  SetActiveAt(row, contract::kRowStock, false);
  SetActiveAt(row, contract::kRowNeeded, false);
  SetActiveAt(row, contract::kRowBuyAmount, false);
  ShowCovered(row, !appliance.Locked());
  if (appliance.Locked()) ShowPriceAt(row, contract::kRowBuyCost, appliance.cost);
}

void ShowIngredientRow(platform::ScreenObject& row, const DishIngredient& line) {
  const Ingredient& ingredient = *line.ingredient;
  row.SetActiveFlag(true);
  ShowSpriteAt(row, contract::kRowIcon, ingredient.sprite.path);
  SetActiveAt(row, contract::kRowStock, true);
  SetActiveAt(row, contract::kRowNeeded, true);
  SetActiveAt(row, contract::kRowBuyAmount, true);
  ShowStock(row, ingredient.Stock());
  WriteTextAt(row, contract::kRowNeededText, "x" + std::to_string(line.amount));
  WriteTextAt(row, contract::kRowName, ingredient.name);
  // A stock equal to the need is enough: 3 in stock for a need of 3 is covered.
  const bool covered = ingredient.Stock() >= line.amount;
  ShowCovered(row, covered);
  // A covered row hides its buy control, so its price and pack size are not written.
  if (covered) return;
  ShowPriceAt(row, contract::kRowBuyCost, ingredient.cost);
  WriteTextAt(row, contract::kRowBuyAmount, std::to_string(ingredient.buyingAmount));
}

void ShowStock(platform::ScreenObject& row, int stock) {
  platform::ScreenObject* found = row.Find(contract::kRowStock);
  auto* text = found ? found->Find<platform::Text>() : nullptr;
  if (!text) return;
  text->text = "In stock: " + std::to_string(stock);
  // The colour tells only whether any is left: a stock of 1 for a need of 3 is not red, though the
  // row still offers a pack.
  text->color = stock >= 1 ? kInStockColor : kOutOfStockColor;
}

void ShowCovered(platform::ScreenObject& row, bool covered) {
  SetActiveAt(row, contract::kRowHaveEnough, covered);
  // The two parts are set as opposites, so a row never shows the check mark and the buy control
  // together.
  SetActiveAt(row, contract::kRowBuy, !covered);
}

void ShowMissingHint(const platform::ScreenObject& screen, const Dish& dish) {
  SetActiveAt(screen, contract::kDishHint, !dish.HasIngredients());
}

}  // namespace bistro
