#include "restaurant/shop_screen.h"

#include "common/screen_writes.h"
#include "common/timer.h"
#include "platform/layout/canvas.h"
#include "restaurant/press_guard.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

// The chosen tab's page is drawn over the other one.
constexpr int kFrontPage = 4;
constexpr int kBackPage = 3;

void SetDrawOrder(platform::ScreenObject* page, int order) {
  if (auto* surface = page ? page->Find<platform::Canvas>() : nullptr) surface->drawOrder = order;
}

}  // namespace

void ShopScreen::Open() {
  platform::ScreenObject* canvas = scene_.Canvas();
  if (!canvas) return;
  SetActiveAt(*canvas, contract::kShopScreen, true);
  SetActiveAt(*canvas, contract::kShopTabs, true);
  SetActiveAt(*canvas, contract::kMenuPicker, false);
  SetActiveAt(*canvas, contract::kDishScreen, false);
  scene_.ShowBackButton();
  OpenGroceriesTab();
}

void ShopScreen::OpenGroceriesTab() {
  HoldOffTab(contract::kGroceriesPage);
  if (!scene_.Canvas()) return;
  SetDrawOrder(scene_.Below(contract::kAppliancesPage), kBackPage);
  SetDrawOrder(scene_.Below(contract::kGroceriesPage), kFrontPage);
  lists_.BuildGroceryList();
  chosen_ = Tab::Groceries;
  // The appliances tab chosen in the meantime keeps its own look.
  Timer::Schedule(&scene_.owner(), kGroceriesTabLookDelay, [this] {
    if (chosen_ == Tab::Groceries) ShowSelectedTab(Tab::Groceries);
  });
  scene_.ShowBackButton();
  scene_.BackHides({contract::kShopScreen});
}

void ShopScreen::OpenAppliancesTab() {
  HoldOffTab(contract::kAppliancesPage);
  platform::ScreenObject* canvas = scene_.Canvas();
  if (!canvas) return;
  SetActiveAt(*canvas, contract::kShopScreen, true);
  SetDrawOrder(scene_.Below(contract::kAppliancesPage), kFrontPage);
  SetDrawOrder(scene_.Below(contract::kGroceriesPage), kBackPage);
  lists_.BuildApplianceList();
  chosen_ = Tab::Appliances;
  ShowSelectedTab(Tab::Appliances);
  scene_.ShowBackButton();
  scene_.BackHides({contract::kShopScreen});
}

// A tab shows one of two looks, each its own button, and the look changes right after a press:
// the guard holds off both, so a quick second press on the look that took its place is
// ignored too.
void ShopScreen::HoldOffTab(std::string_view page) {
  platform::ScreenObject* holder = scene_.Below(page);
  HoldOffSelectedButton(scene_.owner(), kTabPressGuard,
                        {holder ? holder->Find(contract::kTabSelected) : nullptr,
                         holder ? holder->Find(contract::kTabNotSelected) : nullptr});
}

void ShopScreen::ShowSelectedTab(Tab chosen) {
  platform::ScreenObject* groceriesPage = scene_.Below(contract::kGroceriesPage);
  platform::ScreenObject* appliancesPage = scene_.Below(contract::kAppliancesPage);
  if (!groceriesPage || !appliancesPage) return;
  const bool groceries = chosen == Tab::Groceries;
  SetActiveAt(*groceriesPage, contract::kTabSelected, groceries);
  SetActiveAt(*appliancesPage, contract::kTabSelected, !groceries);
  SetActiveAt(*appliancesPage, contract::kTabNotSelected, groceries);
  SetActiveAt(*groceriesPage, contract::kTabNotSelected, !groceries);
}

}  // namespace bistro
