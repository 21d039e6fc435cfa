/*
 * Dresses one picker card from its menu's lock state and from whether the player has seen the
 * menu, and words the unlock requirement shown on the overlay.
 */
#include "restaurant/menu_card.h"

#include "common/screen_writes.h"
#include "restaurant/menu_seen.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

void ShowRequirement(platform::ScreenObject& card, const FoodMenu& menu) {
  ShowSpriteAt(card, contract::kCardLockedIcon, menu.icon.path);
  WriteTextAt(card, contract::kCardLockedText, UnlockRequirement(menu));
}

}  // namespace

std::string UnlockRequirement(const FoodMenu& menu) {
  const std::string other = menu.menuToEarnStarsIn ? menu.menuToEarnStarsIn->name : "";
  return "Earn " + std::to_string(menu.starsRequiredToUnlockNextMenu) + " stars in " + other +
         " to unlock this menu";
}

void FillMenuCard(platform::ScreenObject& card, const FoodMenu& menu) {
  if (menu.Locked()) {
    SetActiveAt(card, contract::kCardLocked, true);
    ShowRequirement(card, menu);
    // A locked card returns before the title is written, so its title text stays as the template
    // has it.
    return;
  }
  const bool seen = MenuSeen(menu);
  // Unlocked but unseen keeps the overlay up, with the requirement filled in below.
  SetActiveAt(card, contract::kCardLocked, !seen);
  WriteTextAt(card, contract::kCardTitle, menu.name);
  if (!seen) ShowRequirement(card, menu);
}

}  // namespace bistro
