#pragma once

#include <cstddef>

#include "data/dish.h"
#include "platform/core/screen_object.h"
#include "restaurant/restaurant_scene.h"

namespace bistro {

/// The dish information screen's practice: its button lists the dish's phases, each with a
/// button that plays that phase's mini-game as practice (practice_run), with no groceries taken
/// and nothing recorded or stored; while an appliance of the dish is still to buy, the button
/// says so instead.
class PracticeStart {
 public:
  explicit PracticeStart(RestaurantScene& scene) : scene_(scene) {}
  PracticeStart(const PracticeStart&) = delete;
  PracticeStart& operator=(const PracticeStart&) = delete;

  /// The practice button on `screen` for `dish`, with the list of phases closed.
  void ShowPracticeButton(const platform::ScreenObject& screen, Dish& dish);

 private:
  void OpenPhases(Dish& dish);
  void Refuse(const Dish& dish, const Appliance& missing);
  void FillPhases(platform::ScreenObject& list, Dish& dish);
  void Practise(Dish& dish, std::size_t phase);

  RestaurantScene& scene_;
};

}  // namespace bistro
