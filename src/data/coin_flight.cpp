#include "data/coin_flight.h"

#include <algorithm>

#include "data/balance_counter.h"
#include "platform/content/component_type.h"
#include "platform/run/game_run.h"

namespace bistro {

const platform::ComponentType<CoinFlight> kCoinFlightType("CoinFlight", [](auto& type) {
  type.Field("endPoint", &CoinFlight::endPoint);
});

namespace {

constexpr float kLeavingScale = 1.25f;
constexpr float kLandingScale = 0.7f;
/// The share of the way over which a coin pops up to its largest.
constexpr float kPopShare = 0.3f;

double Now() {
  return platform::GameRun::Current().clock().time();
}

float Between(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

float ScaleAt(float share) {
  if (share < kPopShare) return Between(1, kLeavingScale, share / kPopShare);
  return Between(kLeavingScale, kLandingScale, (share - kPopShare) / (1 - kPopShare));
}

}  // namespace

void CoinFlight::Play() {
  RememberSpots();
  StopAllRoutines();
  const std::size_t coins = std::min(spots_.size(), object().childCount());
  for (std::size_t i = 0; i < coins; ++i) {
    platform::ScreenObject& coin = object().child(i);
    coin.transform().SetLocalPosition(spots_[i]);
    coin.transform().SetLocalScale({1, 1, 1});
    coin.SetActiveFlag(true);
    // Coin i of n lands on the roll's step ⌈(i + 1) × steps / n⌉: the last on the last step.
    const auto step = static_cast<int>(((i + 1) * BalanceCounter::kRollSteps + coins - 1) / coins);
    StartRoutine(FlyCoin(&coin, step));
  }
}

void CoinFlight::RememberSpots() {
  if (!spots_.empty()) return;
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    spots_.push_back(object().child(i).transform().localPosition());
  }
}

// The landing keeps the roll's own clock: one pause after another, each from the frame the last
// one ended, so the coin hides in the very frame the counter shows step `landingStep`.
platform::Routine CoinFlight::FlyCoin(platform::Ref<platform::ScreenObject> coin, int landingStep) {
  const platform::Vec3 start = coin->transform().position();
  const double began = Now();
  const double flight = landingStep * static_cast<double>(BalanceCounter::kRollPause);
  double stepDue = began + BalanceCounter::kRollPause;
  int stepsDone = 0;
  while (stepsDone < landingStep) {
    co_await platform::NextFrame();
    if (!coin || !endPoint) co_return;
    if (Now() >= stepDue) {
      ++stepsDone;
      stepDue = Now() + BalanceCounter::kRollPause;
    }
    const float share =
        stepsDone >= landingStep ? 1 : std::min(1.0f, static_cast<float>((Now() - began) / flight));
    const float eased = share * share;
    coin->transform().SetPosition(start + (endPoint->transform().position() - start) * eased);
    const float scale = ScaleAt(share);
    coin->transform().SetLocalScale({scale, scale, 1});
  }
  coin->SetActiveFlag(false);
}

void PlayCoinFlight(platform::ScreenObject* flight, int coins) {
  if (!flight || coins <= 0) return;
  if (auto* coinFlight = flight->Find<CoinFlight>()) coinFlight->Play();
}

}  // namespace bistro
