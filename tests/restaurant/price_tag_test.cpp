/*
 * Runs two wallet scenarios against four buy controls of the restaurant scene. Each BuyControl
 * supplies a function that opens a screen and hands back one row, plus paths below that row for
 * its price, face and badge. The fixture fills the wallet before opening, runs a frame, then
 * compares the row with one of two looks, affordable or short of coins. The wallet then changes
 * while the screen stays open, and the same row is compared again after another frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/template_list.h"
#include "data/data.h"
#include "data/game_balance.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant_scene_fixture.h"

namespace {

using restaurant_testing::Manager;

using restaurant_testing::kApplianceList;
using restaurant_testing::kGroceryList;
constexpr const char* kDishRows = "DishInformationScreen/DishHolder/Content";
constexpr const char* kShortFace = "sprites/ui/button_short.svg";
constexpr const char* kBuyFace = "sprites/ui/button_green.svg";

// A buy control of the restaurant: how to open the screen that shows it, and where its row,
// price, face and badge are.
struct BuyControl {
  const char* name;
  std::function<platform::ScreenObject&(Manager&, platform::ScreenObject& canvas)> open;
  const char* price;
  const char* face;
  const char* badge;
  // Must equal the cost in the game's content: the price text is compared with it, and both tests
  // work out their wallets from it.
  int cost;
};

platform::ScreenObject& Entry(const platform::ScreenObject& canvas, const std::string& list,
                              std::size_t index) {
  // at() throws for an index past the end. The entries are pointers, so the reference returned is
  // to the scene's own object and does not depend on the list of entries staying alive.
  return *bistro::ListEntries(*canvas.Find(list)).at(index);
}

bistro::Dish& ButteredToast() {
  return bistro::Data::AllDishes().front();
}

platform::ScreenObject& OpenGroceries(Manager& manager, platform::ScreenObject& canvas) {
  manager.OpenGroceriesOrAppliancesShop();
  return Entry(canvas, kGroceryList, 0);  // Egg, 12 coins a pack
}

platform::ScreenObject& OpenAppliances(Manager& manager, platform::ScreenObject& canvas) {
  manager.OpenGroceriesOrAppliancesShop();
  manager.OpenAppliancesShop();
  return Entry(canvas, kApplianceList, 0);  // Knife, 40 coins
}

// Buttered Toast with no bread left: the knife's row, then the bread's.
platform::ScreenObject& OpenDishRow(Manager& manager, platform::ScreenObject& canvas,
                                    const char* row) {
  for (bistro::Ingredient& ingredient : bistro::Data::AllIngredients()) {
    if (ingredient.name == "Bread") ingredient.Stock(0);
  }
  manager.OpenDishInformationScreen(ButteredToast());
  return *canvas.Find(std::string(kDishRows) + "/" + row);
}

class PriceTagTest : public restaurant_testing::RestaurantSceneTest,
                     public testing::WithParamInterface<BuyControl> {
 protected:
  // The base constructor has already loaded the scene and set `manager`, so the tutorial can be
  // removed here, before a test opens its screen.
  PriceTagTest() { manager->Tut4Remove(); }
  platform::ScreenObject& OpenWithCoins(int coins) {
    // Adding the difference leaves `coins` in the wallet whatever it held before: with 3 held and
    // 5 wanted, it adds 2.
    bistro::GameBalance::Add(coins - bistro::GameBalance::CurrentAmount());
    platform::ScreenObject& row = GetParam().open(*manager, Canvas());
    Frames(1);
    return row;
  }
  static const platform::Text& Price(const platform::ScreenObject& row) {
    return *row.Find(GetParam().price)->Find<platform::Text>();
  }
  static const std::string& Face(const platform::ScreenObject& row) {
    return row.Find(GetParam().face)->Find<platform::Image>()->sprite;
  }
  static const platform::ScreenObject& Badge(const platform::ScreenObject& row) {
    return *row.Find(GetParam().badge);
  }
  static std::string BadgeText(const platform::ScreenObject& row) {
    return Badge(row).Find("Label")->Find<platform::Text>()->text;
  }
  static void ExpectOwnLook(const platform::ScreenObject& row) {
    EXPECT_EQ(Price(row).text, std::to_string(GetParam().cost));
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(Price(row).color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(Face(row), kBuyFace);
    EXPECT_FALSE(Badge(row).activeInTree());
  }
  static void ExpectShortBy(const platform::ScreenObject& row, const std::string& missing) {
    EXPECT_EQ(Price(row).text, std::to_string(GetParam().cost));
    EXPECT_EQ(Price(row).color, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(Face(row), kShortFace);
    EXPECT_TRUE(Badge(row).activeInTree());
    EXPECT_EQ(BadgeText(row), missing);
  }
};

TEST_P(PriceTagTest, WithTooFewCoinsThePriceIsRedWithTheCoinsMissingUntilTheWalletCoversIt) {
  const platform::ScreenObject& row = OpenWithCoins(GetParam().cost - 7);
  ExpectShortBy(row, "\u22127");
  bistro::GameBalance::Add(6);
  Frames(1);
  // `row` is still the reference taken at opening, so the new look has to appear on the existing
  // row; a list rebuilt on a wallet change would leave the reference dangling.
  ExpectShortBy(row, "\u22121");
  bistro::GameBalance::Add(1);
  Frames(1);
  // The wallet now equals the cost (5 + 6 + 1 = 12 for the pack), so an exact amount counts as
  // enough.
  ExpectOwnLook(row);
}

TEST_P(PriceTagTest, WithEnoughCoinsTheControlKeepsItsOwnLookUntilTheCoinsGo) {
  const platform::ScreenObject& row = OpenWithCoins(GetParam().cost);
  ExpectOwnLook(row);
  bistro::GameBalance::Spend(GetParam().cost);
  Frames(1);
  // The wallet is down to 0, so the badge shows the full price as missing: 40 for the knife.
  ExpectShortBy(row, "\u2212" + std::to_string(GetParam().cost));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PriceTagTest,
    testing::Values(
        BuyControl{"GroceryPack", OpenGroceries, "Price", "BuyBtn", "BuyBtn/ShortBy", 12},
        BuyControl{"ShopAppliance", OpenAppliances, "Price", "BuyBtn", "BuyBtn/ShortBy", 40},
        BuyControl{"DishAppliance",
                   [](Manager& m, platform::ScreenObject& c) -> platform::ScreenObject& {
                     // The lambda spells out its return type because a deduced one would drop the
                     // reference and return a ScreenObject by value.
                     return OpenDishRow(m, c, "Row0");
                   },
                   "BuyHolder/CostHolder/Text", "BuyHolder/CostHolder",
                   "BuyHolder/CostHolder/ShortBy", 40},
        BuyControl{"DishGroceries",
                   [](Manager& m, platform::ScreenObject& c) -> platform::ScreenObject& {
                     return OpenDishRow(m, c, "Row1");
                   },
                   "BuyHolder/CostHolder/Text", "BuyHolder/CostHolder",
                   "BuyHolder/CostHolder/ShortBy", 10}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
