/*
 * Keeps a stored running debt of coins, raised by offers, lowered by takings and cleared by
 * payment.
 */
#include "cooking/reward_not_taken.h"

#include <cstdint>

#include "data/game_balance.h"
#include "data/saturated.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/stored_value.h"

namespace bistro::reward_not_taken {
namespace {

const platform::StoredInt kOwed("RewardNotTaken");

void Owe(int coins) {
  if (coins > 0) {
    kOwed.Write(coins);
  } else {
    kOwed.Remove();
  }
}

}  // namespace

void Offered(int coins) {
  // The sum is made in 64 bits so it cannot overflow before Saturated narrows it.
  if (coins > 0) Owe(Saturated(std::int64_t{kOwed.Read()} + coins));
}

void Taken(int coins) {
  if (coins > 0) Owe(Saturated(std::int64_t{kOwed.Read()} - coins));
}

int PayOwed() {
  const int owed = kOwed.Read();
  if (owed <= 0) return 0;
  // Payment and removal share one save, so the same debt cannot be paid twice.
  platform::SaveAsOne save;
  GameBalance::Add(owed);
  kOwed.Remove();
  return owed;
}

}  // namespace bistro::reward_not_taken
