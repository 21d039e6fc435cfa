#pragma once

namespace platform {
class ScreenObject;
}

namespace bistro {

/// Shows earned coins flying to the coin counter: plays the state "Spread" of a coin flight
/// (templates/coin_flight.json), whose coins pop out where it stands and then fly, one after
/// another, to the counter. Nothing flies for no coins or a missing flight.
void PlayCoinFlight(platform::ScreenObject* flight, int coins);

}  // namespace bistro
