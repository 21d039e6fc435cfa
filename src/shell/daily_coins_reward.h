#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"
#include "platform/ui/button.h"

namespace bistro {

/// The calendar of daily coin gifts. When its scene starts it decides from the time of the last
/// gift whether one is due (see daily_calendar) and, if so, opens the popup on that day: the
/// days reached so far are marked, today's stands out, and the player takes the day's coins or
/// twice as many after a rewarded video, once. The time is stored as the popup opens, so a
/// popup left without taking the coins forfeits them.
class DailyCoinsReward : public platform::ComponentOf<DailyCoinsReward> {
 public:
  /// The scene's root "Canvas", looked up when the component starts.
  platform::Ref<platform::ScreenObject> canvas;
  /// Coins of each day of the calendar, day 0 first.
  std::vector<int> rewardsForEachDay;
  /// The day being offered.
  int currentDay = 0;
  /// Coins of the gift being offered.
  static inline platform::RunStatic<int> reward{0};

  /// Stores the time, opens the popup, hides the back button and marks the days up to
  /// `currentDay`; the day's coins can be taken once per showing.
  void ShowDailyRewardPopUp();

 protected:
  void OnStart() override;

 private:
  void OfferDay(int day);
  void MarkCalendar();
  void TakeReward();
  void DoubleReward();
  void DoubledRewardEarned();
  /// Pays the coins with the till's sound and ends the offer: both buttons stop answering.
  void Pay(int coins);
  void SetButtonsAnswer(bool answer);
  void SetActiveBelow(std::string_view path, bool active) const;
  platform::ScreenObject* Below(std::string_view path) const;
  platform::Button* ButtonAt(std::string_view path) const;

  bool paid = false;
  bool actionsAdded = false;
};

}  // namespace bistro
