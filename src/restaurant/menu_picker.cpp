/*
 * Opens the picker in two steps: Open builds one card per menu, and a timer kBuildDelay later has
 * LoadMenues fill the cards' dish lists before the picker is shown. The entries that focus a menu
 * go through Open as well, then step the carousel with GoRight calls on further timers. The
 * scene's objects are looked up again when each timer fires, so nothing found earlier is held
 * across a delay.
 */
#include "restaurant/menu_picker.h"

#include <algorithm>
#include <vector>

#include "common/screen_writes.h"
#include "common/template_list.h"
#include "common/timer.h"
#include "data/data.h"
#include "platform/layout/layout_rect.h"
#include "restaurant/item_snapper_on_arrow.h"
#include "restaurant/menu_card.h"
#include "restaurant/menu_seen.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

platform::Vec3 AnchoredPositionOf(const platform::ScreenObject* object) {
  const auto* rect = object ? object->Find<platform::LayoutRect>() : nullptr;
  return rect ? rect->anchoredPosition() : platform::Vec3{};
}

// New cards wait beside the row, where the carousel's reset or moves take them from.
void PlaceAt(platform::ScreenObject& card, platform::Vec3 anchored) {
  if (auto* rect = card.Find<platform::LayoutRect>()) {
    rect->SetAnchoredPosition({anchored.x, anchored.y, 0});
  }
}

}  // namespace

void MenuPicker::Open() {
  platform::ScreenObject* canvas = scene_.Canvas();
  if (!canvas) return;
  SetActiveAt(*canvas, contract::kTutorial, false);
  dishScreen_.HideLater(kHidesDishScreen);
  scene_.ShowBackButton();
  scene_.BackHides({contract::kMenuPicker});
  ShowMenuCards();
  Timer::Schedule(&scene_.owner(), kBuildDelay, [this] {
    LoadMenues();
    if (platform::ScreenObject* picker = scene_.Below(contract::kMenuPicker))
      picker->SetActiveFlag(true);
  });
}

void MenuPicker::ShowMenuCards() {
  platform::ScreenObject* cards = scene_.Below(contract::kCardList);
  if (!cards) return;
  auto& menus = Data::AllMenus();
  // The first menu counts as seen before the cards are filled, so its card never carries the
  // overlay for an unseen menu.
  if (!menus.empty()) MarkMenuSeen(menus.front());
  const platform::Vec3 start = AnchoredPositionOf(scene_.Below(contract::kRightOut));
  RebuildFromTemplate(*cards, menus.size(), [&](platform::ScreenObject& card, std::size_t i) {
    PlaceAt(card, start);
    FillMenuCard(card, menus[i]);
  });
}

void MenuPicker::LoadMenues() {
  platform::ScreenObject* cards = scene_.Below(contract::kCardList);
  if (!cards) return;
  auto& menus = Data::AllMenus();
  const std::vector<platform::ScreenObject*> built = ListEntries(*cards);
  if (built.empty()) return;  // no card to build from: building again would never end
  // Fewer cards than menus means the row is not built yet: with one card and four menus, Open
  // builds four and schedules this method again, which then fills them. Past this test built[i] is
  // in range for every menu.
  if (built.size() < menus.size()) {
    Open();
    return;
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    if (platform::ScreenObject* dishes = built[i]->Find(contract::kCardDishList)) {
      dishScreen_.ListDishes(*dishes, menus[i], DishEntryKind::Card);
    }
  }
}

void MenuPicker::ReturnFromDish() {
  LoadMenues();
  scene_.BackHides({contract::kMenuPicker});
}

void MenuPicker::OpenAtLastUnlocked() {
  const auto& menus = Data::AllMenus();
  // The count less one is the last unlocked index only while unlocked menus come before locked
  // ones: three unlocked give index 2. With none unlocked it is -1, and FocusMenu makes no move.
  const int index =
      static_cast<int>(std::count_if(menus.begin(), menus.end(),
                                     [](const FoodMenu& menu) { return !menu.Locked(); })) -
      1;
  OpenAtIndex(index);
}

void MenuPicker::OpenAt(const FoodMenu& menu) {
  const auto& menus = Data::AllMenus();
  // Menus are matched by address, so the argument must be the catalogue's own record; a copy would
  // fall back to the first card.
  const auto found = std::find_if(menus.begin(), menus.end(),
                                  [&menu](const FoodMenu& listed) { return &listed == &menu; });
  OpenAtIndex(found == menus.end() ? 0 : static_cast<int>(found - menus.begin()));
}

void MenuPicker::OpenAtIndex(int index) {
  Open();
  // kFocusDelay is longer than kBuildDelay, so the moves come after the cards have their dishes
  // and the picker is shown.
  Timer::Schedule(&scene_.owner(), kFocusDelay, [this, index] { FocusMenu(index); });
}

// Each move brings the next card to the middle, which reveals the menu there if it is new.
void MenuPicker::FocusMenu(int index) {
  // The index is used as a number of moves, counted from the carousel's first card: index 3 steps
  // right after 0, 0.1 and 0.2 seconds.
  for (int k = 0; k < index; ++k) {
    Timer::Schedule(&scene_.owner(), static_cast<float>(k) * kFocusMoveInterval, [this] {
      if (auto* carousel = scene_.FoundBelow<ItemSnapperOnArrow>(contract::kMenusHolder))
        carousel->GoRight();
    });
  }
}

}  // namespace bistro
