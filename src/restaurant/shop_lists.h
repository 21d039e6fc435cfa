#pragma once

#include "data/appliance.h"
#include "data/ingredient.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "restaurant/restaurant_scene.h"

namespace bistro {

/// The shop's two lists, built from the catalogue each time their tab is chosen: a grocery row
/// sells packs of one ingredient as often as the wallet allows, an appliance row sells one
/// appliance once.
class ShopLists {
 public:
  explicit ShopLists(RestaurantScene& scene) : scene_(scene) {}
  ShopLists(const ShopLists&) = delete;
  ShopLists& operator=(const ShopLists&) = delete;

  void BuildGroceryList();
  void BuildApplianceList();

 private:
  void BuyGroceryPack(Ingredient& ingredient, platform::Ref<platform::ScreenObject> row);
  void BuyAppliance(Appliance& appliance, platform::Ref<platform::ScreenObject> row);

  RestaurantScene& scene_;
};

}  // namespace bistro
