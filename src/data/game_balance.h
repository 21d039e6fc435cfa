#pragma once

#include <vector>

#include "data/game_balance_observer.h"
#include "data/stars_observer.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// The player's coins and stars. The balances are static, shared by every scene, stored after
/// every change ("MoneyAmount", "StarsAmount") and read back whenever a GameBalance is created,
/// so every scene that shows or changes a balance carries one. The operations touch only the
/// static state and may be called from anywhere once a GameBalance has been created in the run.
class GameBalance : public platform::ComponentOf<GameBalance> {
 public:
  /// The GameBalance created most recently; absent once its scene has gone.
  static inline platform::RunStatic<platform::Ref<GameBalance>> Instance{};
  /// Coin counters that registered themselves; destroyed ones stay and are skipped.
  static inline platform::RunStatic<std::vector<platform::Ref<GameBalanceObserver>>> observers{};
  /// Star counters that registered themselves; nothing rolls them.
  static inline platform::RunStatic<std::vector<platform::Ref<StarsObserver>>> starsObservers{};

  static int CurrentAmount() { return currentAmount; }
  static int StarsAmount() { return starsAmount; }

  /// Adds coins (a negative amount takes them), saves and rolls the coin counters. The
  /// balance stops at the int limits rather than wrapping around.
  static void Add(int amount);
  /// Takes the coins if the balance covers them, saves, rolls the counters and returns true;
  /// otherwise changes nothing and returns false. A negative price adds coins, up to the
  /// largest int.
  static bool Spend(int amount);
  /// Adds stars and saves, stopping at the int limits; the star counters are not told.
  static void AddStars(int amount);
  /// Sets every live coin counter to the balance at once.
  static void UpdateObservers();
  /// Rolls every live coin counter from `lastAmount` to the balance; `newAmount` is not used.
  static void UpdateObserversWithLerp(int lastAmount, int newAmount);
  static void SaveCoinsToPrefs();
  static void SaveStarsToPrefs();
  /// Reads the balance back; 0 when it was never stored.
  static void LoadCoinsFromPrefs();
  static void LoadStarsFromPrefs();

 protected:
  void OnCreate() override;

 private:
  static inline platform::RunStatic<int> currentAmount{0};
  static inline platform::RunStatic<int> starsAmount{0};
};

}  // namespace bistro
