// The menu picker of the restaurant manager: its cards, their dish lists, the reveal of a menu
// the player sees unlocked for the first time, and the focus entries that scroll to the last
// unlocked menu or to a given one.

#include <algorithm>
#include <string>

#include "data/data.h"
#include "platform/animation/animation_controller.h"
#include "platform/layout/layout_rect.h"
#include "restaurant/dish_entry.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/item_snapper_on_arrow.h"
#include "restaurant/menu_card.h"
#include "restaurant/menu_seen.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"
#include "restaurant/template_list.h"
#include "shell/timer.h"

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

void GroceriesAndRestaurantManager::OpenChooseMenuScreen() {
  if (!Canvas()) return;
  SetActiveAt(*canvas, contract::kTutorial, false);
  HideDishScreenLater(kPickerHidesDishScreen);
  SetActiveAt(*canvas, contract::kBackButton, true);
  SetBackAction([this] { HidePickerThenHome(); });
  ShowMenuCards();
  Timer::Schedule(this, kPickerBuildDelay, [this] {
    LoadMenues();
    SetActiveAt(*canvas, contract::kMenuPicker, true);
  });
}

void GroceriesAndRestaurantManager::ShowMenuCards() {
  platform::ScreenObject* cards = Below(contract::kCardList);
  if (!cards) return;
  auto& menus = Data::AllMenus();
  if (!menus.empty()) MarkMenuSeen(menus.front());
  const platform::Vec3 start = AnchoredPositionOf(Below(contract::kRightOut));
  RebuildFromTemplate(*cards, menus.size(), [&](platform::ScreenObject& card, std::size_t i) {
    PlaceAt(card, start);
    FillMenuCard(card, menus[i]);
  });
}

void GroceriesAndRestaurantManager::LoadMenues() {
  platform::ScreenObject* cards = Below(contract::kCardList);
  if (!cards) return;
  auto& menus = Data::AllMenus();
  const std::vector<platform::ScreenObject*> built = ListEntries(*cards);
  if (built.empty()) return;  // no card to build from: building again would never end
  if (built.size() < menus.size()) {
    OpenChooseMenuScreen();
    return;
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    if (platform::ScreenObject* dishes = built[i]->Find(contract::kCardDishList)) {
      FillDishList(*dishes, menus[i], true);
    }
  }
}

void GroceriesAndRestaurantManager::FillDishList(platform::ScreenObject& list, const FoodMenu& menu,
                                                 bool ofCard) {
  const DishEntryKind kind = ofCard ? DishEntryKind::Card : DishEntryKind::MenuScreen;
  RebuildFromTemplate(list, menu.dishes.size(), [&](platform::ScreenObject& entry, std::size_t i) {
    Dish* dish = menu.dishes[i];
    FillDishEntry(entry, *dish, kind);
    ReplaceClick(
        entry.Find<platform::Button>(), [this, dish] { OpenDishInformationScreen(*dish); }, *this);
  });
}

void GroceriesAndRestaurantManager::OpenChooseMenuScreenFocusLastUnlocked() {
  const auto& menus = Data::AllMenus();
  const int index =
      static_cast<int>(std::count_if(menus.begin(), menus.end(),
                                     [](const FoodMenu& menu) { return !menu.Locked(); })) -
      1;
  OpenChooseMenuScreenAt(index);
}

void GroceriesAndRestaurantManager::OpenChooseMenuScreenFocusMenu(const FoodMenu& menu) {
  const auto& menus = Data::AllMenus();
  const auto found = std::find_if(menus.begin(), menus.end(),
                                  [&menu](const FoodMenu& listed) { return &listed == &menu; });
  OpenChooseMenuScreenAt(found == menus.end() ? 0 : static_cast<int>(found - menus.begin()));
}

void GroceriesAndRestaurantManager::OpenChooseMenuScreenAt(int index) {
  OpenChooseMenuScreen();
  Timer::Schedule(this, kFocusDelay, [this, index] { FocusMenu(index); });
}

// Each move brings the next card to the middle, which reveals the menu there if it is new.
void GroceriesAndRestaurantManager::FocusMenu(int index) {
  for (int k = 0; k < index; ++k) {
    Timer::Schedule(this, static_cast<float>(k) * kFocusMoveInterval, [this] {
      if (ItemSnapperOnArrow* carousel = MenuCarousel()) carousel->GoRight();
    });
  }
}

ItemSnapperOnArrow* GroceriesAndRestaurantManager::MenuCarousel() {
  platform::ScreenObject* holder = Below(contract::kMenusHolder);
  return holder ? holder->Find<ItemSnapperOnArrow>() : nullptr;
}

// However the picker was opened, a card the player only passes over keeps its menu unseen.
void GroceriesAndRestaurantManager::RevealCentredMenuLater() {
  const unsigned centring = ++cardCentrings_;
  Timer::Schedule(this, kRevealDelay, [this, centring] {
    ItemSnapperOnArrow* carousel = MenuCarousel();
    if (centring != cardCentrings_ || !carousel || !carousel->object().activeInTree()) return;
    RevealMenu(carousel->currentIndex);
  });
}

void GroceriesAndRestaurantManager::RevealMenu(int index) {
  const auto& menus = Data::AllMenus();
  if (index <= 0 || index >= static_cast<int>(menus.size())) return;
  const FoodMenu& menu = menus[static_cast<std::size_t>(index)];
  platform::ScreenObject* cards = Below(contract::kCardList);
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
