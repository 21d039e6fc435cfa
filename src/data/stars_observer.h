#pragma once

#include "data/balance_counter.h"

namespace bistro {

/// A star counter. It shows the star balance it finds when it starts; the wallet does not roll
/// it when stars are added, so it keeps that number until a counter starts again.
class StarsObserver : public platform::ComponentOf<StarsObserver, BalanceCounter> {
 protected:
  void OnStart() override;
};

}  // namespace bistro
