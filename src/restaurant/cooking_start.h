#pragma once

#include "data/dish.h"
#include "platform/core/screen_object.h"
#include "restaurant/restaurant_scene.h"

namespace bistro {

/// The dish information screen's make button and the start of a cooking: the button answers
/// exactly when the dish can be made and no cooking has started in this visit, and its press
/// takes the groceries, keeps the cooking and loads its first phase.
class CookingStart {
 public:
  explicit CookingStart(RestaurantScene& scene) : scene_(scene) {}
  CookingStart(const CookingStart&) = delete;
  CookingStart& operator=(const CookingStart&) = delete;

  /// The make button on `screen` for `dish`.
  void ShowMakeButton(const platform::ScreenObject& screen, Dish& dish);

 private:
  void Make(Dish& dish);

  RestaurantScene& scene_;
  /// A make press has started the cooking; the scene is on its way to the first phase.
  bool cookingStarted_ = false;
};

}  // namespace bistro
