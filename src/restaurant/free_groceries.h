#pragma once

#include "data/dish.h"
#include "platform/core/screen_object.h"
#include "restaurant/restaurant_scene.h"

namespace bistro {

class DishScreen;

/// The free-groceries offer of the dish information screen: while a dish cannot be made for
/// want of groceries, one rewarded video puts a whole cooking's groceries into stock, and the
/// screen shows the dish again.
class FreeGroceriesOffer {
 public:
  FreeGroceriesOffer(RestaurantScene& scene, DishScreen& screen) : scene_(scene), screen_(screen) {}
  FreeGroceriesOffer(const FreeGroceriesOffer&) = delete;
  FreeGroceriesOffer& operator=(const FreeGroceriesOffer&) = delete;

  /// The offer's button on `screen` for `dish`.
  void Show(const platform::ScreenObject& screen, Dish& dish);

 private:
  void Offer(Dish& dish);
  void WatchVideo(Dish& dish);

  RestaurantScene& scene_;
  DishScreen& screen_;
};

}  // namespace bistro
