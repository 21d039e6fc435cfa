#pragma once

#include <string_view>

#include "restaurant/restaurant_scene.h"
#include "restaurant/shop_lists.h"

namespace bistro {

/// The shop screen with its groceries and appliances tabs: the chosen tab's page is drawn in
/// front with its list built afresh, and its title shows it chosen. Back closes the shop, and
/// the press after it goes home.
class ShopScreen {
 public:
  enum class Tab { Groceries, Appliances };

  /// How long a pressed tab ignores further presses.
  static constexpr float kTabPressGuard = 0.2f;
  /// From choosing the groceries tab until its title shows it chosen.
  static constexpr float kGroceriesTabLookDelay = 0.05f;

  explicit ShopScreen(RestaurantScene& scene) : scene_(scene) {}
  ShopScreen(const ShopScreen&) = delete;
  ShopScreen& operator=(const ShopScreen&) = delete;

  /// Opens the shop on its groceries tab, over whatever screen was showing.
  void Open();
  /// The groceries tab of the open shop: one row per ingredient, a pack bought per press.
  void OpenGroceriesTab();
  /// The appliances tab: one row per appliance, each bought once.
  void OpenAppliancesTab();

 private:
  /// The press guard of the tab on `page`: the pressed button and both looks of the tab.
  void HoldOffTab(std::string_view page);
  /// The title looks of the two tabs, with `chosen` as the chosen one.
  void ShowSelectedTab(Tab chosen);

  RestaurantScene& scene_;
  ShopLists lists_{scene_};
  /// The tab chosen last.
  Tab chosen_ = Tab::Appliances;
};

}  // namespace bistro
