/*
 * Registers the counter with the wallet's observers at start, then sets its state from the current
 * coin amount.
 */
#include "data/game_balance_observer.h"

#include "data/game_balance.h"
#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<GameBalanceObserver> kGameBalanceObserverType("GameBalanceObserver");

void GameBalanceObserver::OnStart() {
  Register(GameBalance::observers.get(), *this);
  UpdateState(GameBalance::CurrentAmount());
}

}  // namespace bistro
