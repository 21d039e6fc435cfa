/*
 * Clears the popups in the way of the Play button one tap at a time, then waits for the restaurant
 * to load.
 */
#include "campaign/home_screen.h"

#include <vector>

namespace bistro {
namespace {

constexpr int kMostSteps = 10;

}  // namespace

bool LeaveHome(ScreenReading& eyes) {
  if (!eyes.AwaitLoad("HomeScene")) return false;
  const std::vector<std::string> ready = {
      "Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks",
      "Canvas/PopUps/PopUpDailyReward/Holder/TakeReward", "Canvas/PlayButton"};
  for (int step = 0; step < kMostSteps; ++step) {
    const auto which = eyes.AwaitFirstActionOnAny(ready);
    if (!which) return false;
    const auto point = eyes.Touchable(ready[*which]);
    if (!point) continue;
    eyes.player().Tap(*point);
    // Only the last entry, Play, leaves the scene; after a popup's button the loop looks again.
    if (*which == ready.size() - 1) return eyes.AwaitLoad("GroceriesAndRestaurant");
  }
  return false;
}

}  // namespace bistro
