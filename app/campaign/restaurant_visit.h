#pragma once

#include <string>

#include "campaign/screen_reading.h"

namespace bistro {

/// Where an errand in the restaurant ended.
enum class Errand { Done, ShortOfCoins, MenuLocked, Stuck };

/// What the player does in the restaurant scene, through its screens: the first-run tutorial
/// with its gift, the menu picker and its cards, a dish's screen with its buy buttons and its
/// make button.
class RestaurantVisit {
 public:
  explicit RestaurantVisit(ScreenReading& eyes) : eyes_(eyes) {}

  /// From the restaurant's front as it shows: the tutorial, if it shows, played through (the
  /// gift claimed, the shop opened and closed again), until the menus button can be pressed.
  bool ReachFront();
  /// Opens the menu at that position of the picker, from the front, the picker or a dish's
  /// screen.
  Errand OpenMenu(std::size_t menu, std::size_t menus);
  /// On the open menu's card: opens the dish at that position.
  Errand OpenDish(std::size_t menu, std::size_t dish);
  /// On the dish's screen: buys every missing grocery pack and appliance, then presses make.
  Errand BuyAndMake();
  /// Goes through every card of the picker; returns how many show their menu open.
  std::size_t CountOpenMenus(std::size_t menus);

  /// Why the last errand did not get done, in a few words for the table.
  const std::string& why() const { return why_; }

 private:
  std::size_t CentredCard(std::size_t menus) const;
  /// Waits until the picker's cards stand still (done sliding), then the first-action pause.
  bool AwaitCardsStill(std::size_t menus);
  /// Brings the picker's card of the menu to the middle (of `menus` cards).
  bool ShowCard(std::size_t menu, std::size_t menus);
  Errand Fail(Errand errand, std::string why);

  ScreenReading& eyes_;
  std::string why_;
};

}  // namespace bistro
