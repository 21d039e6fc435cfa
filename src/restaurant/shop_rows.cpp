/*
 * Writes catalogue data into the rows of the shop lists, by the child paths of
 * restaurant_contract. Stock colour depends on when it is shown: a fresh row and a row just bought
 * from use different blues, and both turn red at zero or below.
 */
#include "restaurant/shop_rows.h"

#include <string>

#include "common/screen_writes.h"
#include "platform/ui/text.h"
#include "restaurant/price_tag.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// Channels run from 0 to 1, so byte values are divided by 255: 31 becomes about 0.12.
constexpr platform::Color kStockColor{31 / 255.0f, 69 / 255.0f, 168 / 255.0f, 1};
constexpr platform::Color kBoughtStockColor{131 / 255.0f, 143 / 255.0f, 199 / 255.0f, 1};
constexpr platform::Color kNoStockColor{1, 0, 0, 1};

// A row without the stock object or its text is left unchanged.
void ShowStock(platform::ScreenObject& row, int stock, platform::Color color) {
  platform::ScreenObject* found = row.Find(contract::kShopRowStock);
  auto* text = found ? found->Find<platform::Text>() : nullptr;
  if (!text) return;
  text->text = "In stock: " + std::to_string(stock);
  text->color = color;
}

// The owned mark is the opposite of price and buy button, so the row never offers what is already
// owned.
void ShowOwned(platform::ScreenObject& row, bool owned) {
  SetActiveAt(row, contract::kShopRowOwned, owned);
  SetActiveAt(row, contract::kShopRowPrice, !owned);
  SetActiveAt(row, contract::kShopRowBuy, !owned);
}

}  // namespace

void ShowGroceryRow(platform::ScreenObject& row, const Ingredient& ingredient) {
  ShowSpriteAt(row, contract::kShopRowIcon, ingredient.sprite.path);
  ShowPriceAt(row, contract::kShopRowPrice, ingredient.cost);
  WriteTextAt(row, contract::kShopRowPackSize, std::to_string(ingredient.buyingAmount));
  const int stock = ingredient.Stock();
  ShowStock(row, stock, stock <= 0 ? kNoStockColor : kStockColor);
  WriteTextAt(row, contract::kShopRowName, ingredient.name);
}

void ShowBoughtStock(platform::ScreenObject& row, int stock) {
  ShowStock(row, stock, stock > 0 ? kBoughtStockColor : kNoStockColor);
}

void ShowApplianceShopRow(platform::ScreenObject& row, const Appliance& appliance) {
  ShowSpriteAt(row, contract::kShopRowIcon, appliance.sprite.path);
  WriteTextAt(row, contract::kShopRowName, appliance.name);
  ShowOwned(row, !appliance.Locked());
  // An owned row hides its price, so the price is written only while the appliance is locked.
  if (appliance.Locked()) ShowPriceAt(row, contract::kShopRowPrice, appliance.cost);
}

}  // namespace bistro
