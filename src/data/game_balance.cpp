#include "data/game_balance.h"

#include "data/progress.h"
#include "platform/content/component_type.h"

namespace bistro {
namespace {

constexpr const char* kCoinsKey = "MoneyAmount";
constexpr const char* kStarsKey = "StarsAmount";

}  // namespace

const platform::ComponentType<GameBalance> kGameBalanceType("GameBalance");

void GameBalance::OnCreate() {
  Instance = platform::Ref<GameBalance>(this);
  LoadCoinsFromPrefs();
  LoadStarsFromPrefs();
}

void GameBalance::Add(int amount) {
  currentAmount = currentAmount + amount;
  SaveCoinsToPrefs();
  UpdateObserversWithLerp(currentAmount - amount, currentAmount);
}

bool GameBalance::Spend(int amount) {
  if (currentAmount < amount) return false;
  currentAmount = currentAmount - amount;
  SaveCoinsToPrefs();
  UpdateObserversWithLerp(currentAmount + amount, currentAmount);
  return true;
}

void GameBalance::AddStars(int amount) {
  starsAmount = starsAmount + amount;
  SaveStarsToPrefs();
}

void GameBalance::UpdateObservers() {
  for (const auto& observer : observers.get()) {
    if (observer) observer->UpdateState(currentAmount);
  }
}

void GameBalance::UpdateObserversWithLerp(int lastAmount, int /*newAmount*/) {
  for (const auto& observer : observers.get()) {
    if (observer) observer->UpdateState(lastAmount, currentAmount);
  }
}

void GameBalance::SaveCoinsToPrefs() {
  WriteProgress(kCoinsKey, currentAmount);
}

void GameBalance::SaveStarsToPrefs() {
  WriteProgress(kStarsKey, starsAmount);
}

void GameBalance::LoadCoinsFromPrefs() {
  currentAmount = Progress().GetInt(kCoinsKey, 0);
}

void GameBalance::LoadStarsFromPrefs() {
  starsAmount = Progress().GetInt(kStarsKey, 0);
}

}  // namespace bistro
