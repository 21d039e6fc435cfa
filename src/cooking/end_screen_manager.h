#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

class Dish;
class FoodMenu;

/// The end screen of a cooking, on the scene "EndGameScreen": a row per phase with its grade,
/// and for a finished dish the quality bar with its flying stars, the percentage, the stars
/// awarded and the coin reward, paid once by the take button or twice after a rewarded video.
/// Its return operations make the restaurant reopen the dish screen or the menu picker once it
/// has loaded. Once the reward is paid the two reward buttons give way to "Continue", on to the
/// picker at the menu the cooking's stars opened, or else at the dish's own menu.
class EndScreenManager : public platform::ComponentOf<EndScreenManager> {
 public:
  /// From the start of the bar's routine until it begins to fill, and between its steps.
  static constexpr float kBarFillDelay = 2.5f;
  static constexpr float kBarStepPause = 0.03f;
  /// From the doubled reward until its message opens.
  static constexpr float kRewardMessageDelay = 0.5f;

  /// The cooking has failed: the mini-games set it, the restaurant clears it as it starts, and
  /// the end screen shows the failed dish when it is set.
  static inline platform::RunStatic<bool> failed{false};

  /// The scene's root "Canvas", looked up when the screen starts.
  platform::Ref<platform::ScreenObject> canvas;
  /// The star markers of the quality bar.
  platform::Ref<platform::ScreenObject> star1;
  platform::Ref<platform::ScreenObject> star2;
  platform::Ref<platform::ScreenObject> star3;

  /// Once the next scene has loaded, the restaurant opens the cooked dish's screen.
  void LoadDishMenuWhenReturnedToRestaurantScene();
  /// Once the next scene has loaded, the restaurant opens the picker on the last unlocked menu.
  void LoadMenuPickerWhenreturnedToRestaurantScene();
  /// Once the next scene has loaded, the restaurant opens the picker on the menu this cooking's
  /// stars have just opened, or else on the dish's own menu (the last unlocked one when the
  /// screen shows no finished dish).
  void LoadNextMenuWhenReturnedToRestaurantScene();

  /// Places the star markers along the bar at the dish's goals.
  void PositionStarsOnProgressBar();
  void ShowQualitiesFinishedDish();
  void ShowQualitiesFailedDish();

 protected:
  void OnStart() override;

 private:
  platform::ScreenObject* Below(std::string_view path) const;
  void FillRows(std::string_view listPath);
  /// The dish's name at `titlePath`, and the badge at `badgePath` shown for an assisted one.
  void ShowDishTitle(std::string_view titlePath, std::string_view badgePath);
  /// Owes the reward in progress and wires the two buttons that pay it.
  void OfferReward();
  void TakeReward();
  void DoubleReward();
  void RewardDoubled();
  /// Paying closes both reward buttons, and they give way to "Continue".
  void CloseRewardButtons();
  /// Pays the coins, taking the reward off what is owed, in one save.
  void Pay(int coins);
  /// The coins just paid fly from the reward to the coin counter.
  void FlyCoins(int coins);
  platform::Routine fillQualityBar(float finalQuality);
  void ShowStarsReached(float fill, bool lastStep);
  /// Lights star 1, 2 or 3 under the title, with its flourish, unless it is lit already.
  void LightTitleStar(int star);

  /// The coins this cooking pays, and the stars it earned.
  int reward = 0;
  int starsEarned = 0;
  /// The reward has been paid (taken or doubled); nothing pays again.
  bool rewardPaid = false;
  /// Where "Continue" leads: the menu the cooking opened, or the dish's own.
  const FoodMenu* menuAfter_ = nullptr;
};

}  // namespace bistro
