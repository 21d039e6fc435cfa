/*
 * Registers the counter among the star observers at start, then sets its state from the current
 * star amount.
 */
#include "data/stars_observer.h"

#include "data/game_balance.h"
#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<StarsObserver> kStarsObserverType("StarsObserver");

void StarsObserver::OnStart() {
  Register(GameBalance::starsObservers.get(), *this);
  UpdateState(GameBalance::StarsAmount());
}

}  // namespace bistro
