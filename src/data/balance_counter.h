#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace bistro {

/// Writes a balance into the Text on its object and rolls it to a new balance in five steps.
/// GameBalanceObserver and StarsObserver are counters of the two balances.
class BalanceCounter : public platform::Component {
 public:
  /// A roll goes a fifth of the way every kRollPause, so it shows kRollSteps values, the last
  /// one kRollSteps pauses after it began.
  static constexpr float kRollStep = 0.2f;
  static constexpr float kRollPause = 0.04f;
  static constexpr int kRollSteps = 5;

  /// Shows the amount at once.
  void UpdateState(int moneyAmount);
  /// Starts a roll from one amount to the other; a roll already running goes on beside it.
  void UpdateState(int lastAmount, int newAmount);
  /// The roll: every 0.04 s a fifth more of the way, truncated toward zero, ending on
  /// `newAmount`.
  platform::Routine lerpToNumber(int lastAmount, int newAmount);

 protected:
  /// Adds the counter to a wallet's list unless it is there already.
  template <class Counter>
  static void Register(std::vector<platform::Ref<Counter>>& counters, Counter& counter) {
    const platform::Ref<Counter> entry(counter);
    if (std::find(counters.begin(), counters.end(), entry) == counters.end()) {
      counters.push_back(entry);
    }
  }
};

}  // namespace bistro
