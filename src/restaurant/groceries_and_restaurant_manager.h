#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "data/dish.h"
#include "data/food_menu.h"
#include "data/ingredient.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/ui/button.h"
#include "shell/screens/pending_hides.h"

namespace bistro {

class Appliance;
class ItemSnapperOnArrow;
class MenuManager;

/// Drives the restaurant scene, from its object "GroceriesAndRestaurantManager": the menu
/// picker (a carousel of menu cards, locked ones telling what unlocks them), the single-menu
/// screen, and the dish information screen where groceries and appliances are bought and the
/// cooking starts; the shop with its groceries and appliances tabs; and the first-run tutorial
/// over the scene's base screen. Every list is built from the catalogue (`Data`) at run time by
/// cloning the authored templates, and each screen that opens rewires the one shared back button.
class GroceriesAndRestaurantManager : public platform::ComponentOf<GroceriesAndRestaurantManager> {
 public:
  /// From opening the picker until the dish information screen is hidden.
  static constexpr float kPickerHidesDishScreen = 0.5f;
  /// From building the picker's cards until the picker shows with their dishes.
  static constexpr float kPickerBuildDelay = 0.01f;
  /// From the focus entry until the carousel starts moving, and between its moves.
  static constexpr float kFocusDelay = 0.2f;
  static constexpr float kFocusMoveInterval = 0.1f;
  /// From a card coming to the middle of the picker until the reveal of its menu, when that
  /// menu is unlocked and the player has not seen it yet; a move brings the card nearly in.
  static constexpr float kRevealDelay = 0.5f;
  /// From the dish screen's back press until the screen is hidden.
  static constexpr float kDishScreenBackHide = 0.2f;
  /// How long a pressed shop tab ignores further presses.
  static constexpr float kTabPressGuard = 0.2f;
  /// From choosing the groceries tab until its title shows it chosen.
  static constexpr float kGroceriesTabLookDelay = 0.05f;
  /// Coins the tutorial gives a new player.
  static constexpr int kTutorialGift = 200;

  /// The scene's root "Canvas", looked up when the component is created (and again by the
  /// screens that find it unset).
  platform::Ref<platform::ScreenObject> canvas;
  /// The menu last shown by OpenMenu.
  const FoodMenu* menuOpened = nullptr;

  /// Builds the picker's cards and shows the picker. A menu unlocked since the player last saw
  /// the picker keeps its cover until its card has been in the middle for kRevealDelay; then
  /// the card plays its "Unlock" reveal, once, and the menu counts as seen.
  void OpenChooseMenuScreen();
  /// The picker, scrolled to the last unlocked menu (used on the way back from cooking).
  void OpenChooseMenuScreenFocusLastUnlocked();
  /// The picker, scrolled to `menu` by the carousel's own moves, so a new menu's card reveals
  /// itself there (used by the end screen's way on, to the menu the dish opened or its own).
  void OpenChooseMenuScreenFocusMenu(const FoodMenu& menu);
  /// The screen "Menu" with the dishes of `menu`.
  void OpenMenu(const FoodMenu& menu);
  /// The dish information screen of `dish`.
  void OpenDishInformationScreen(Dish& dish);

  /// Opens the shop on its groceries tab, over whatever screen was showing.
  void OpenGroceriesOrAppliancesShop();
  /// The groceries tab of the open shop: one row per ingredient, a pack bought per press.
  void OpenGroceriesShop();
  /// The appliances tab: one row per appliance, each bought once.
  void OpenAppliancesShop();
  /// Puts the tutorial overlay at rest, no page showing.
  void Tut4Remove();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  platform::ScreenObject* Canvas();
  platform::ScreenObject* Below(std::string_view path);
  MenuManager* Menus();

  // Back button.
  void SetBackAction(std::function<void()> action);
  void GoHome();
  /// Hides the picker; the next press goes home.
  void HidePickerThenHome();

  // Picker and menus.
  /// Refreshes the dish lists of the picker's cards; builds the picker first when it has not
  /// been built in this scene.
  void LoadMenues();
  void ShowMenuCards();
  /// Opens the picker and, kFocusDelay later, moves its carousel to the card at `index`.
  void OpenChooseMenuScreenAt(int index);
  void FocusMenu(int index);
  ItemSnapperOnArrow* MenuCarousel();
  /// Reveals the menu of the card in the middle if no other card has come there and the picker
  /// still shows kRevealDelay later.
  void RevealCentredMenuLater();
  void RevealMenu(int index);
  void FillDishList(platform::ScreenObject& list, const FoodMenu& menu, bool ofCard);

  // Dish information screen.
  void ShowDishHeader(platform::ScreenObject& screen, const Dish& dish);
  /// The appliance row; returns the row the ingredient rows start at.
  std::size_t FillApplianceRow(platform::ScreenObject& rows, Dish& dish);
  void FillIngredientRows(platform::ScreenObject& rows, std::size_t firstRow, Dish& dish);
  void ShowDishButtons(platform::ScreenObject& screen, Dish& dish);
  void BuyIngredient(Dish& dish, const DishIngredient& line,
                     platform::Ref<platform::ScreenObject> row);
  void BuyAppliance(Dish& dish, Appliance& appliance, platform::Ref<platform::ScreenObject> row);
  /// After a purchase: the make button answers, and the hint to buy what is missing goes,
  /// exactly when the dish can be made now.
  void RefreshMakeButton(Dish& dish);
  void OfferFreeGroceries(Dish& dish);
  void WatchFreeGroceriesVideo(Dish& dish);
  void Make(Dish& dish);
  void BackFromDishScreen();
  /// Hides the dish information screen `delay` seconds from now, unless it opens again first.
  void HideDishScreenLater(float delay);

  // Shop.
  /// The press guard of the tab on `page`: the pressed button and both looks of the tab.
  void HoldOffTab(std::string_view page);
  void BuildGroceryList();
  void BuildApplianceList();
  /// The title looks of the two tabs, the groceries tab chosen or the appliances tab.
  void ShowSelectedTab(bool groceries);
  void HideShopThenHome();
  void BuyGroceryPack(Ingredient& ingredient, platform::Ref<platform::ScreenObject> row);
  void BuyShopAppliance(Appliance& appliance, platform::Ref<platform::ScreenObject> row);

  // First-run tutorial: page 1 gives the gift, page 2 opens the shop, page 4 shows over the
  // shop, page 3 follows the way back from it.
  void StartTutorial();
  void Tut1();
  void Tut2();
  void Tut3();
  void Tut4();
  void ClaimTutorialGift();
  platform::Button* TutorialButton(std::string_view page);
  void PlayTutorialPage(std::string_view state);

  PendingHides pendingHides;
  /// The shop's groceries tab was the last one chosen.
  bool groceriesChosen_ = false;
  /// A make press has started the cooking; the scene is on its way to the first phase.
  bool cookingStarted_ = false;
  /// Counts the cards brought to the middle of the picker, so a reveal waits for a card that
  /// stays there.
  unsigned cardCentrings_ = 0;
};

}  // namespace bistro
