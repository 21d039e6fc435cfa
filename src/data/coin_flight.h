#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Earned coins flying to the coin counter while it rolls to the new balance. On the flight's
/// object (templates/coin_flight.json), whose children are the coins, each waiting hidden at
/// its spot around the flight. Play shows them all at once and sends them to `endPoint`; they
/// land one after another, each on a step of the counter's roll (BalanceCounter), so the last
/// lands as the counter shows the new balance, and each hides as it lands. They pop up large as
/// they leave and shrink on the way, gathering speed.
class CoinFlight : public platform::ComponentOf<CoinFlight> {
 public:
  /// Where the coins fly to: the counter's icon; its position is read at every frame.
  platform::Ref<platform::ScreenObject> endPoint;

  /// Starts the flight; call it as the coins are paid, when the counter's roll begins. A flight
  /// still under way starts over from the coins' spots.
  void Play();

 private:
  platform::Routine FlyCoin(platform::Ref<platform::ScreenObject> coin, int landingStep);
  /// The coins' spots around the flight, as authored, taken before the first flight moves them.
  void RememberSpots();

  std::vector<platform::Vec3> spots_;
};

/// Shows earned coins flying to the coin counter (CoinFlight::Play); nothing flies for no coins
/// or a missing flight.
void PlayCoinFlight(platform::ScreenObject* flight, int coins);

}  // namespace bistro
