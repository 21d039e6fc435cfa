#pragma once

#include "data/balance_counter.h"

namespace bistro {

/// A coin counter. When it starts it joins the wallet's coin counters, which roll whenever
/// coins are added or spent, and shows the coin balance.
class GameBalanceObserver : public platform::ComponentOf<GameBalanceObserver, BalanceCounter> {
 protected:
  void OnStart() override;
};

}  // namespace bistro
