/*
 * Changes the shared coin and star balances and keeps the stored copies in step. A coin change is
 * summed in 64 bits, held to the int range, stored and then passed to the registered counters.
 * Star changes follow the same path but stop after storing.
 */
#include "data/game_balance.h"

#include <cstdint>

#include "data/saturated.h"
#include "platform/content/component_type.h"
#include "platform/prefs/stored_value.h"

namespace bistro {

const platform::ComponentType<GameBalance> kGameBalanceType("GameBalance");

namespace {

// These keys are where existing progress is kept; under a renamed key a balance would read as
// never stored.
const platform::StoredInt kStoredCoins("MoneyAmount");
const platform::StoredInt kStoredStars("StarsAmount");

}  // namespace

void GameBalance::OnCreate() {
  Instance = platform::Ref<GameBalance>(this);
  LoadCoinsFromPrefs();
  LoadStarsFromPrefs();
}

// The counters roll from the balance before, which is the balance less the amount unless the
// sum stopped at a limit.
void GameBalance::Add(int amount) {
  const int before = currentAmount;
  currentAmount = Saturated(std::int64_t{before} + amount);
  SaveCoinsToPrefs();
  UpdateObserversWithLerp(before, currentAmount);
}

// With 50 coins, a price of 50 leaves 0 and returns true, while 51 returns false before anything
// is stored.
bool GameBalance::Spend(int amount) {
  if (currentAmount < amount) return false;
  const int before = currentAmount;
  currentAmount = Saturated(std::int64_t{before} - amount);
  SaveCoinsToPrefs();
  UpdateObserversWithLerp(before, currentAmount);
  return true;
}

void GameBalance::AddStars(int amount) {
  starsAmount = Saturated(std::int64_t{starsAmount} + amount);
  SaveStarsToPrefs();
}

void GameBalance::UpdateObservers() {
  for (const auto& observer : observers.get()) {
    if (observer) observer->UpdateState(currentAmount);
  }
}

// The roll ends at `currentAmount`, so a caller must change the balance before calling this.
void GameBalance::UpdateObserversWithLerp(int lastAmount, int /*newAmount*/) {
  for (const auto& observer : observers.get()) {
    if (observer) observer->UpdateState(lastAmount, currentAmount);
  }
}

void GameBalance::SaveCoinsToPrefs() {
  kStoredCoins.Write(currentAmount);
}

void GameBalance::SaveStarsToPrefs() {
  kStoredStars.Write(starsAmount);
}

void GameBalance::LoadCoinsFromPrefs() {
  currentAmount = kStoredCoins.Read();
}

void GameBalance::LoadStarsFromPrefs() {
  starsAmount = kStoredStars.Read();
}

}  // namespace bistro
