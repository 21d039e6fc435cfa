// The shop screen of the restaurant manager: its groceries and appliances tabs, each built from
// the catalogue when it is chosen, and the way back.

#include "data/data.h"
#include "platform/layout/canvas.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/press_guard.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"
#include "restaurant/shop_rows.h"
#include "restaurant/template_list.h"
#include "shell/timer.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// The chosen tab's page is drawn over the other one.
constexpr int kFrontPage = 4;
// Choosing a tab deactivates neither page: the chosen one gets 4 and the other 3, so both orders
// have to be written on every switch.
constexpr int kBackPage = 3;

void SetDrawOrder(platform::ScreenObject* page, int order) {
  if (auto* surface = page ? page->Find<platform::Canvas>() : nullptr) surface->drawOrder = order;
}

}  // namespace

void GroceriesAndRestaurantManager::OpenGroceriesOrAppliancesShop() {
  // Canvas() has to succeed before *canvas is dereferenced below; both tab methods make the same
  // check.
  if (!Canvas()) return;
  SetActiveAt(*canvas, contract::kShopScreen, true);
  SetActiveAt(*canvas, contract::kShopTabs, true);
  SetActiveAt(*canvas, contract::kMenuPicker, false);
  SetActiveAt(*canvas, contract::kDishScreen, false);
  SetActiveAt(*canvas, contract::kBackButton, true);
  // The shop opens on groceries whichever tab was chosen last. This call also sets
  // groceriesChosen_ and the back action.
  OpenGroceriesShop();
}

void GroceriesAndRestaurantManager::OpenGroceriesShop() {
  HoldOffTab(contract::kGroceriesPage);
  if (!Canvas()) return;
  SetDrawOrder(Below(contract::kAppliancesPage), kBackPage);
  SetDrawOrder(Below(contract::kGroceriesPage), kFrontPage);
  BuildGroceryList();
  groceriesChosen_ = true;
  // The appliances tab chosen in the meantime keeps its own look.
  Timer::Schedule(this, kGroceriesTabLookDelay, [this] {
    if (groceriesChosen_) ShowSelectedTab(true);
  });
  SetActiveAt(*canvas, contract::kBackButton, true);
  SetBackAction([this] { HideShopThenHome(); });
}

void GroceriesAndRestaurantManager::OpenAppliancesShop() {
  HoldOffTab(contract::kAppliancesPage);
  if (!Canvas()) return;
  SetActiveAt(*canvas, contract::kShopScreen, true);
  SetDrawOrder(Below(contract::kAppliancesPage), kFrontPage);
  SetDrawOrder(Below(contract::kGroceriesPage), kBackPage);
  BuildApplianceList();
  groceriesChosen_ = false;
  ShowSelectedTab(false);
  SetActiveAt(*canvas, contract::kBackButton, true);
  SetBackAction([this] { HideShopThenHome(); });
}

// A tab shows one of two looks, each its own button, and the look changes right after a press:
// the guard holds off both, so a quick second press on the look that took its place is
// ignored too.
void GroceriesAndRestaurantManager::HoldOffTab(std::string_view page) {
  platform::ScreenObject* holder = Below(page);
  HoldOffSelectedButton(*this, kTabPressGuard,
                        {holder ? holder->Find(contract::kTabSelected) : nullptr,
                         holder ? holder->Find(contract::kTabNotSelected) : nullptr});
}

void GroceriesAndRestaurantManager::BuildGroceryList() {
  platform::ScreenObject* page = Below(contract::kGroceriesPage);
  platform::ScreenObject* list = page ? page->Find(contract::kGroceryList) : nullptr;
  if (!list) return;
  auto& ingredients = Data::AllIngredients();
  RebuildFromTemplate(*list, ingredients.size(), [&](platform::ScreenObject& row, std::size_t i) {
    // The click keeps a reference to the catalogue's own element, not a copy, so the elements must
    // stay in place as long as the row can be pressed. The row goes in as a Ref because the
    // closure outlives this call and a later rebuild destroys the row.
    Ingredient& ingredient = ingredients[i];
    ShowGroceryRow(row, ingredient);
    ReplaceClick(
        ButtonAt(row, contract::kShopRowBuy),
        [this, &ingredient, held = platform::Ref<platform::ScreenObject>(&row)] {
          BuyGroceryPack(ingredient, held);
        },
        *this);
  });
}

void GroceriesAndRestaurantManager::BuildApplianceList() {
  platform::ScreenObject* page = Below(contract::kAppliancesPage);
  platform::ScreenObject* list = page ? page->Find(contract::kApplianceList) : nullptr;
  if (!list) return;
  auto& appliances = Data::AllAppliances();
  RebuildFromTemplate(*list, appliances.size(), [&](platform::ScreenObject& row, std::size_t i) {
    Appliance& appliance = appliances[i];
    ShowApplianceShopRow(row, appliance);
    // An owned appliance gets no purchase click; ShowApplianceShopRow has already hidden its buy
    // button.
    if (!appliance.Locked()) return;
    ReplaceClick(
        ButtonAt(row, contract::kShopRowBuy),
        [this, &appliance, held = platform::Ref<platform::ScreenObject>(&row)] {
          BuyShopAppliance(appliance, held);
        },
        *this);
  });
}

void GroceriesAndRestaurantManager::ShowSelectedTab(bool groceries) {
  platform::ScreenObject* groceriesPage = Below(contract::kGroceriesPage);
  platform::ScreenObject* appliancesPage = Below(contract::kAppliancesPage);
  if (!groceriesPage || !appliancesPage) return;
  // Each page carries both marks, so four flags change together: with `groceries` true, the
  // groceries page shows kTabSelected and the appliances page kTabNotSelected. Both pages are
  // checked first, so the tabs never end up half switched.
  SetActiveAt(*groceriesPage, contract::kTabSelected, groceries);
  SetActiveAt(*appliancesPage, contract::kTabSelected, !groceries);
  SetActiveAt(*appliancesPage, contract::kTabNotSelected, groceries);
  SetActiveAt(*groceriesPage, contract::kTabNotSelected, !groceries);
}

// Both tabs leave the same way: the first press closes the shop, the next one goes home.
void GroceriesAndRestaurantManager::HideShopThenHome() {
  if (platform::ScreenObject* shop = Below(contract::kShopScreen)) shop->SetActiveFlag(false);
  // Swapping the back action is what tells the first press from the second. Choosing a tab sets it
  // to HideShopThenHome again, so a reopened shop takes two presses once more.
  SetBackAction([this] { GoHome(); });
}

}  // namespace bistro
