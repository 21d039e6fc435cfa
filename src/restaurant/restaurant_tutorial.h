#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/button.h"
#include "restaurant/restaurant_scene.h"
#include "restaurant/shop_screen.h"

namespace bistro {

/// The restaurant's first-run tutorial over the scene's base screen, its pages played as states
/// of the overlay's animation: page 1 gives a gift of coins, page 2 opens the shop, page 4
/// shows over the shop, and page 3 follows the way back from it.
class RestaurantTutorial {
 public:
  /// Coins the tutorial gives a new player.
  static constexpr int kGift = 200;

  RestaurantTutorial(RestaurantScene& scene, ShopScreen& shop) : scene_(scene), shop_(shop) {}
  RestaurantTutorial(const RestaurantTutorial&) = delete;
  RestaurantTutorial& operator=(const RestaurantTutorial&) = delete;

  /// Page 1, for a player who has not been sent into the shop yet.
  void Start();
  /// Puts the overlay at rest, no page showing.
  void Tut4Remove();

 private:
  void Tut1();
  void Tut2();
  void Tut3();
  void Tut4();
  void ClaimGift();
  platform::Button* PageButton(std::string_view path);
  void PlayPage(std::string_view state);
  /// Plays the page `state` with its `button` running only `onPress` (authored listeners stay).
  void PlayPage(std::string_view state, std::string_view button, std::function<void()> onPress);

  RestaurantScene& scene_;
  ShopScreen& shop_;
};

}  // namespace bistro
