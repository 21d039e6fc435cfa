// The dish information screen of the restaurant manager: the dish, its rows, its buttons and
// the way back.

#include <string>

#include "platform/ui/button.h"
#include "restaurant/dish_entry.h"
#include "restaurant/dish_rows.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"

namespace bistro {

namespace contract = restaurant_contract;

void GroceriesAndRestaurantManager::OpenDishInformationScreen(Dish& dish) {
  platform::ScreenObject* screen = Below(contract::kDishScreen);
  if (!screen) return;
  // A hide asked for before this opening would close the screen the player now looks at.
  pendingHides.Cancel(*this, *screen);
  ShowDishHeader(*screen, dish);
  if (platform::ScreenObject* rows = screen->Find(contract::kDishRows)) {
    FillIngredientRows(*rows, FillApplianceRow(*rows, dish), dish);
  }
  ShowDishButtons(*screen, dish);
  screen->SetActiveFlag(true);
  SetActiveAt(*canvas, contract::kBackButton, true);
  SetBackAction([this] { BackFromDishScreen(); });
}

void GroceriesAndRestaurantManager::ShowDishHeader(platform::ScreenObject& screen,
                                                   const Dish& dish) {
  ShowSpriteAt(screen, contract::kDishIcon, dish.sprite.path);
  WriteTextAt(screen, contract::kDishTitle, dish.name);
  WriteTextAt(screen, contract::kDishCost, std::to_string(dish.Cost()));
  WriteTextAt(screen, contract::kDishProfit, std::to_string(dish.earnings3Star - dish.Cost()));
  ShowStarMarks(screen.Find(contract::kDishRating), dish.Stars());
}

std::size_t GroceriesAndRestaurantManager::FillApplianceRow(platform::ScreenObject& rows,
                                                            Dish& dish) {
  if (rows.childCount() == 0) return 0;
  platform::ScreenObject& row = rows.child(0);
  Appliance* appliance = ApplianceToShow(dish);
  if (!appliance) return 0;
  ShowApplianceRow(row, *appliance);
  if (appliance->Locked()) {
    ReplaceClick(
        ButtonAt(row, contract::kRowBuyButton),
        [this, &dish, appliance, held = platform::Ref<platform::ScreenObject>(&row)] {
          BuyAppliance(dish, *appliance, held);
        },
        *this);
  }
  return 1;
}

void GroceriesAndRestaurantManager::FillIngredientRows(platform::ScreenObject& rows,
                                                       std::size_t firstRow, Dish& dish) {
  std::size_t r = firstRow;
  for (const DishIngredient& line : dish.ingredients) {
    if (r >= rows.childCount()) break;  // the content check reports a dish with too few rows
    platform::ScreenObject& row = rows.child(r++);
    ShowIngredientRow(row, line);
    if (line.ingredient->Stock() < line.amount) {
      ReplaceClick(
          ButtonAt(row, contract::kRowBuyButton),
          [this, &dish, &line, held = platform::Ref<platform::ScreenObject>(&row)] {
            BuyIngredient(dish, line, held);
          },
          *this);
    }
  }
  for (; r < rows.childCount(); ++r) rows.child(r).SetActiveFlag(false);
}

void GroceriesAndRestaurantManager::ShowDishButtons(platform::ScreenObject& screen, Dish& dish) {
  ShowMissingHint(screen, dish);
  platform::Button* make = ButtonAt(screen, contract::kMakeButton);
  if (dish.HasIngredients()) {
    SetActiveAt(screen, contract::kFreeGroceries, false);
    if (make) make->interactable = !cookingStarted_;
    ReplaceClick(
        make, [this, &dish] { Make(dish); }, *this);
    return;
  }
  if (make) make->interactable = false;
  SetActiveAt(screen, contract::kFreeGroceries, true);
  ReplaceClick(
      ButtonAt(screen, contract::kFreeGroceries), [this, &dish] { OfferFreeGroceries(dish); },
      *this);
  if (dish.HasFoodIngredients()) SetActiveAt(screen, contract::kFreeGroceries, false);
}

void GroceriesAndRestaurantManager::BackFromDishScreen() {
  LoadMenues();
  HideDishScreenLater(kDishScreenBackHide);
  SetBackAction([this] { HidePickerThenHome(); });
}

}  // namespace bistro
