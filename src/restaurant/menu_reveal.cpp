/*
 * Listens to the carousel's centring event and, after a delay, plays the unlock animation of the
 * card still in the middle, then marks its menu seen so that it is not revealed again.
 */
#include "restaurant/menu_reveal.h"

#include <vector>

#include "common/template_list.h"
#include "common/timer.h"
#include "data/data.h"
#include "platform/animation/animation_controller.h"
#include "restaurant/item_snapper_on_arrow.h"
#include "restaurant/menu_seen.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

void MenuReveal::Listen() {
  if (auto* carousel = scene_.FoundBelow<ItemSnapperOnArrow>(contract::kMenusHolder)) {
    carousel->onItemCentred.AddCallback([this] { RevealCentredMenuLater(); }, &scene_.owner());
  }
}

void MenuReveal::RevealCentredMenuLater() {
  // Each timer keeps the count it was started with, and only the newest still matches when it
  // fires. Passing cards 1 and 2 on the way to 3, at 0.1 second steps, reveals only 3.
  const unsigned centring = ++cardCentrings_;
  Timer::Schedule(&scene_.owner(), kDelay, [this, centring] {
    auto* carousel = scene_.FoundBelow<ItemSnapperOnArrow>(contract::kMenusHolder);
    if (centring != cardCentrings_ || !carousel || !carousel->object().activeInTree()) return;
    RevealMenu(carousel->currentIndex);
  });
}

void MenuReveal::RevealMenu(int index) {
  const auto& menus = Data::AllMenus();
  // Index 0 is left out because the picker marks the first menu seen itself.
  if (index <= 0 || index >= static_cast<int>(menus.size())) return;
  const FoodMenu& menu = menus[static_cast<std::size_t>(index)];
  platform::ScreenObject* cards = scene_.Below(contract::kCardList);
  if (menu.Locked() || MenuSeen(menu) || !cards) return;
  const std::vector<platform::ScreenObject*> built = ListEntries(*cards);
  if (static_cast<std::size_t>(index) >= built.size()) return;
  if (auto* animation =
          built[static_cast<std::size_t>(index)]->Find<platform::AnimationController>()) {
    animation->PlayState(contract::kUnlockState);
  }
  MarkMenuSeen(menu);
}

}  // namespace bistro
