#include "data/coin_flight.h"

#include "platform/animation/animation_controller.h"
#include "platform/core/screen_object.h"

namespace bistro {

void PlayCoinFlight(platform::ScreenObject* flight, int coins) {
  if (!flight || coins <= 0) return;
  if (auto* controller = flight->Find<platform::AnimationController>()) {
    controller->PlayState("Spread");
  }
}

}  // namespace bistro
