#pragma once

#include "restaurant/restaurant_scene.h"

namespace bistro {

/// The reveal of a menu the player sees unlocked for the first time: once its card has stayed
/// in the middle of the picker for kDelay, the card plays its "Unlock" reveal, once, and the
/// menu counts as seen. However the picker was opened, a card the player only passes over
/// keeps its menu unseen.
class MenuReveal {
 public:
  /// From a card coming to the middle of the picker until the reveal of its menu; a move
  /// brings the card nearly in.
  static constexpr float kDelay = 0.5f;

  explicit MenuReveal(RestaurantScene& scene) : scene_(scene) {}
  MenuReveal(const MenuReveal&) = delete;
  MenuReveal& operator=(const MenuReveal&) = delete;

  /// Follows the picker's carousel from now on.
  void Listen();

 private:
  /// Reveals the menu of the card in the middle if no other card has come there and the picker
  /// still shows kDelay later.
  void RevealCentredMenuLater();
  void RevealMenu(int index);

  RestaurantScene& scene_;
  /// Counts the cards brought to the middle, so a reveal waits for a card that stays there.
  unsigned cardCentrings_ = 0;
};

}  // namespace bistro
