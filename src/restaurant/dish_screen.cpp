/*
 * Runs the dish information screen: opens it for a dish, fills its rows, sells from them and goes
 * back. A row's press leads to BuyIngredient or BuyAppliance, which sell and then refresh that
 * row, the hint and the make button rather than the whole screen. The press actions hold the dish,
 * its ingredient lines and its appliances by reference or pointer, so these must outlive them.
 */
#include "restaurant/dish_screen.h"

#include <string>

#include "common/screen_writes.h"
#include "common/template_list.h"
#include "data/appliance.h"
#include "data/ingredient.h"
#include "platform/ui/button.h"
#include "restaurant/coin_payment.h"
#include "restaurant/dish_rows.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

void ShowDishHeader(const platform::ScreenObject& screen, const Dish& dish) {
  ShowSpriteAt(screen, contract::kDishIcon, dish.sprite.path);
  WriteTextAt(screen, contract::kDishTitle, dish.name);
  WriteTextAt(screen, contract::kDishCost, std::to_string(dish.Cost()));
  // The profit at three stars: earnings of 50 at a cost of 20 show 30. It can be negative.
  WriteTextAt(screen, contract::kDishProfit, std::to_string(dish.earnings3Star - dish.Cost()));
  ShowStarMarks(screen.Find(contract::kDishRating), dish.Stars());
}

// The arguments are taken by value because the routine outlives the call that starts it. The
// reference is checked after the wait, as the screen may be gone by then.
platform::Routine HideAfter(platform::Ref<platform::ScreenObject> hidden, float delay) {
  co_await platform::WaitSeconds(delay);
  if (hidden) hidden->SetActiveFlag(false);
}

}  // namespace

void DishScreen::Open(Dish& dish) {
  platform::ScreenObject* screen = scene_.Below(contract::kDishScreen);
  if (!screen) return;
  // A hide asked for before this opening would close the screen the player now looks at.
  pendingHides_.Cancel(scene_.owner(), *screen);
  ShowDishHeader(*screen, dish);
  if (platform::ScreenObject* rows = screen->Find(contract::kDishRows)) {
    // FillApplianceRow runs first, as the argument, and returns the first row free for
    // ingredients: 1 after an appliance, otherwise 0.
    FillIngredientRows(*rows, FillApplianceRow(*rows, dish), dish);
  }
  ShowMissingHint(*screen, dish);
  cookingStart_.ShowMakeButton(*screen, dish);
  freeGroceries_.Show(*screen, dish);
  practice_.ShowPracticeButton(*screen, dish);
  // Shown only after it is filled, so the previous dish's contents do not appear.
  screen->SetActiveFlag(true);
  scene_.ShowBackButton();
  scene_.SetBackAction([this] { Back(); });
}

void DishScreen::HideLater(float delay) {
  platform::ScreenObject* screen = scene_.Below(contract::kDishScreen);
  if (!screen) return;
  const platform::RoutineId hide = scene_.owner().StartRoutine(HideAfter(screen, delay));
  // Remembered so that Open can cancel the hide if the player returns before the delay is over.
  pendingHides_.Add(scene_.owner(), *screen, hide);
}

void DishScreen::ListDishes(platform::ScreenObject& list, const FoodMenu& menu,
                            DishEntryKind kind) {
  RebuildFromTemplate(list, menu.dishes.size(), [&](platform::ScreenObject& entry, std::size_t i) {
    Dish* dish = menu.dishes[i];
    FillDishEntry(entry, *dish, kind);
    // `dish` is captured as a pointer by value, since the local variable ends with this pass and
    // the press comes later.
    ReplaceClick(
        entry.Find<platform::Button>(), [this, dish] { Open(*dish); }, scene_.owner());
  });
}

std::size_t DishScreen::FillApplianceRow(platform::ScreenObject& rows, Dish& dish) {
  if (rows.childCount() == 0) return 0;
  platform::ScreenObject& row = rows.child(0);
  Appliance* appliance = ApplianceToShow(dish);
  if (!appliance) return 0;
  ShowApplianceRow(row, *appliance);
  // Only a locked appliance gets a buy action, matching the buy control that ShowApplianceRow
  // shows.
  if (appliance->Locked()) {
    scene_.SetRowAction(row, contract::kRowBuyButton, [this, &dish, appliance](auto held) {
      BuyAppliance(dish, *appliance, held);
    });
  }
  return 1;
}

void DishScreen::FillIngredientRows(platform::ScreenObject& rows, std::size_t firstRow,
                                    Dish& dish) {
  // With five rows, an appliance in row 0 and three ingredients, rows 1 to 3 are filled and row 4
  // is hidden by the last loop.
  std::size_t r = firstRow;
  for (const DishIngredient& line : dish.ingredients) {
    if (r >= rows.childCount()) break;  // the content check reports a dish with too few rows
    platform::ScreenObject& row = rows.child(r++);
    ShowIngredientRow(row, line);
    // The same test as in ShowIngredientRow, so the action is set exactly when the buy control is
    // shown; the two must change together.
    if (line.ingredient->Stock() < line.amount) {
      // `line` refers to the element inside `dish.ingredients`, so that list must not be
      // rearranged while the row can be pressed.
      scene_.SetRowAction(row, contract::kRowBuyButton,
                          [this, &dish, &line](auto held) { BuyIngredient(dish, line, held); });
    }
  }
  for (; r < rows.childCount(); ++r) rows.child(r).SetActiveFlag(false);
}

void DishScreen::BuyIngredient(Dish& dish, const DishIngredient& line,
                               platform::Ref<platform::ScreenObject> row) {
  Ingredient& ingredient = *line.ingredient;
  if (!SellPack(ingredient, scene_.Menus())) return;
  if (row) {
    ShowStock(*row, ingredient.Stock());
    // For a need of 6 with 1 in stock and packs of 3, the first sale gives 4 and leaves the buy
    // control; the second gives 7 and shows the check mark.
    if (ingredient.Stock() >= line.amount) ShowCovered(*row, true);
  }
  RefreshMakeButton(dish);
}

void DishScreen::BuyAppliance(Dish& dish, Appliance& appliance,
                              platform::Ref<platform::ScreenObject> row) {
  if (!SellAppliance(appliance, scene_.Menus())) return;
  // The row moves on to the dish's next appliance still to buy, if there is one.
  if (row && row->parent()) FillApplianceRow(*row->parent(), dish);
  RefreshMakeButton(dish);
}

// Called after each sale, since the thing just bought may have been the last one missing.
// ShowMakeButton then decides whether the button answers.
void DishScreen::RefreshMakeButton(Dish& dish) {
  platform::ScreenObject* screen = scene_.Below(contract::kDishScreen);
  if (!screen) return;
  ShowMissingHint(*screen, dish);
  cookingStart_.ShowMakeButton(*screen, dish);
}

void DishScreen::Back() {
  backToMenus_();
  // The screen stays active for `kBackHide` after the menus are called back; opening a dish within
  // that time cancels the hide.
  HideLater(kBackHide);
}

}  // namespace bistro
