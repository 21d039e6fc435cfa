#include "data/balance_counter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/screen_object.h"
#include "platform/ui/text.h"

namespace bistro {
namespace {

// The counters step a single-precision accumulator, so the values they show are the float ones.
float Lerp(int from, int to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
}

// The float as the int a counter shows: near the int limits a float rounds past them.
int Shown(float value) {
  return static_cast<int>(
      std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void BalanceCounter::UpdateState(int moneyAmount) {
  if (auto* label = object().Find<platform::Text>()) {
    label->text = std::to_string(moneyAmount);
  }
}

void BalanceCounter::UpdateState(int lastAmount, int newAmount) {
  StartRoutine(lerpToNumber(lastAmount, newAmount));
}

platform::Routine BalanceCounter::lerpToNumber(int lastAmount, int newAmount) {
  float a = 0;
  while (true) {
    a += kRollStep;
    co_await platform::WaitSeconds(kRollPause);
    UpdateState(Shown(Lerp(lastAmount, newAmount, a)));
    if (a >= 1) {
      UpdateState(newAmount);
      co_return;
    }
  }
}

}  // namespace bistro
