#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "campaign/campaign_journal.h"
#include "campaign/screen_reading.h"
#include "data/dish.h"

namespace bistro {

/// One stretch of play, a day's: from the splash to the restaurant (the day's gift taken), then
/// the dishes not yet cooked, in catalogue order, at most kDishesPerDay of them: each opened
/// from its menu's card, its groceries and appliances bought on its screen, cooked through its
/// phases and its reward taken; then a look at every card of the picker. The journal gets a row
/// per cooking and a note of what ended the stretch early. False when the game stopped the
/// player (a locked menu, a screen that did not come): a fault of the game, noted.
class Stretch {
 public:
  static constexpr int kDishesPerDay = 3;
  /// A dish failed this often in one stretch is left for the next day.
  static constexpr int kTriesPerDay = 2;

  Stretch(ScreenReading& eyes, CampaignJournal& journal, int day)
      : eyes_(eyes), journal_(journal), day_(day) {}

  bool Play();

 private:
  enum class Next { Cook, EndDay, Fault };

  /// The menu and the position in it of the first dish in catalogue order not yet cooked.
  std::optional<std::pair<std::size_t, std::size_t>> NextDish() const;
  Next CookOne(std::size_t menu, std::size_t dish);
  /// Plays the cooking's phases, writing each one's grades into `grades`; false when one
  /// failed or could not be played.
  bool PlayPhases(const Dish& dish, std::string& grades);
  bool Note(const std::string& what, bool fault);

  ScreenReading& eyes_;
  CampaignJournal& journal_;
  int day_;
};

}  // namespace bistro
