/*
 * Covers the rules that catalogue records carry themselves: prices, stock, stars, what makes a
 * dish cookable, and when menus and appliances unlock. The records are built by hand, but their
 * changing values live in the engine's preference store under keys made from the record's name. A
 * value authored in the record counts until one is stored. The last test swaps the fixture for two
 * engines in turn over one database file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/appliance.h"
#include "data/dish.h"
#include "data/food_menu.h"
#include "data/ingredient.h"
#include "engine_fixture.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "temp_dir.h"

namespace {

using bistro::Appliance;
using bistro::Dish;
using bistro::FoodMenu;
using bistro::Ingredient;

Ingredient MakeIngredient(const char* name, int cost, int buyingAmount, int startingAmount = 0) {
  Ingredient ingredient;
  ingredient.name = name;
  ingredient.cost = cost;
  ingredient.buyingAmount = buyingAmount;
  ingredient.startingAmount = startingAmount;
  return ingredient;
}

Appliance MakeAppliance(const char* name) {
  Appliance appliance;
  appliance.name = name;
  return appliance;
}

class CatalogueRecordsTest : public testing_support::EngineTest {};

// Ten coins for 3 tomatoes is 3 each, so two cost 6; 12 coins for 6 eggs is 2 each, so three cost
// 6.
TEST_F(CatalogueRecordsTest, DishCostRoundsEachUnitPriceDownBeforeMultiplying) {
  Ingredient tomato = MakeIngredient("Tomato", 10, 3);
  Ingredient egg = MakeIngredient("Egg", 12, 6);
  Dish dish;
  dish.ingredients = {{&tomato, 2}, {&egg, 3}};
  EXPECT_EQ(tomato.Cost(), 3);
  EXPECT_EQ(dish.Cost(), 6 + 6);
}

TEST_F(CatalogueRecordsTest, StockReadsTheStartingAmountUntilTheFirstWrite) {
  Ingredient egg = MakeIngredient("Egg", 12, 6, 4);
  EXPECT_EQ(egg.Stock(), 4);
  // A stored 0 or negative amount must count as stored. Reading it as unset would bring back the
  // starting amount of 4.
  for (int stored : {0, -2, 9}) {
    egg.Stock(stored);
    EXPECT_EQ(egg.Stock(), stored);
    EXPECT_EQ(engine.preferences().GetInt("EggStock"), stored);
  }
}

TEST_F(CatalogueRecordsTest, StarsFallBackToTheAuthoredRatingUntilOneIsStored) {
  Dish soup(2);
  soup.name = "Soup";
  EXPECT_EQ(soup.Stars(), 2);
  // Zero stars is a rating like the others once stored, so it replaces the authored 2.
  engine.preferences().SetInt("SoupStars", 0);
  EXPECT_EQ(soup.Stars(), 0);
  soup.Stars(3);
  EXPECT_EQ(engine.preferences().GetInt("SoupStars"), 3);
}

TEST_F(CatalogueRecordsTest, ADishIsCookableWithExactStockButNotWithALockedAppliance) {
  Ingredient egg = MakeIngredient("Egg", 12, 6, 2);
  Appliance pan = MakeAppliance("Pan");
  Dish eggs;
  eggs.ingredients = {{&egg, 2}};
  eggs.appliances = {&pan};
  EXPECT_TRUE(eggs.HasFoodIngredients());
  // The food check looks at stock alone, while this one also needs the appliances unlocked. A new
  // appliance starts locked.
  EXPECT_FALSE(eggs.HasIngredients());
  pan.Locked(false);
  EXPECT_TRUE(eggs.HasIngredients());
  egg.Stock(1);
  EXPECT_FALSE(eggs.HasFoodIngredients());
  EXPECT_FALSE(eggs.HasIngredients());
}

TEST_F(CatalogueRecordsTest, CookingTakesEveryLineOutOfStockAndTheRewardPutsItBack) {
  Ingredient egg = MakeIngredient("Egg", 12, 6, 5);
  Dish omelette;
  // The same egg appears on two lines, so one cooking takes 2 + 1 = 3.
  omelette.ingredients = {{&egg, 2}, {&egg, 1}};
  omelette.RemoveIngredientsNeededForDish();
  EXPECT_EQ(egg.Stock(), 2);
  omelette.RemoveIngredientsNeededForDish();
  // Stock is not held at zero. Were it clamped, giving back 3 would end at 3 instead of the 2
  // there was before.
  EXPECT_EQ(egg.Stock(), -1);
  omelette.AddIngredientsNeededForDish();
  EXPECT_EQ(egg.Stock(), 2);
}

struct MenuLockCase {
  const char* what;
  bool hasRequiredMenu;
  int starsRequired;
  bool locked;
};

class MenuLockTest : public testing_support::EngineTest,
                     public ::testing::WithParamInterface<MenuLockCase> {};

// The required menu's dishes were never cooked, so it has earned their authored stars: 2 + 1.
TEST_P(MenuLockTest, AMenuOpensOnceTheOtherMenuHasEarnedTheStarsItRequires) {
  Dish toast(2);
  toast.name = "Toast";
  Dish eggs(1);
  eggs.name = "Eggs";
  FoodMenu breakfast;
  breakfast.dishes = {&toast, &eggs};
  FoodMenu lunch;
  lunch.menuToEarnStarsIn = GetParam().hasRequiredMenu ? &breakfast : nullptr;
  lunch.starsRequiredToUnlockNextMenu = GetParam().starsRequired;
  EXPECT_EQ(breakfast.TotalStarsEarned(), 3);
  EXPECT_EQ(lunch.Locked(), GetParam().locked);
}

// Three stars earned meet a requirement of 3 but not of 4. With no menu to earn stars in, the
// required number is ignored, so even 99 leaves the menu open.
INSTANTIATE_TEST_SUITE_P(Cases, MenuLockTest,
                         ::testing::Values(MenuLockCase{"at", true, 3, false},
                                           MenuLockCase{"below", true, 4, true},
                                           MenuLockCase{"without", false, 99, false}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(ApplianceTest, ABoughtApplianceStaysUnlockedAfterLockingAndARestart) {
  testing_support::TempDir dir;
  // Each call opens the same file anew, so the second engine knows only what the first one stored.
  const auto open = [&] {
    return std::make_unique<platform::SqlitePreferenceStore>(
        platform::SqlitePreferenceStore::Open(dir.path() / "progress.db"));
  };
  Appliance oven = MakeAppliance("Oven");
  {
    platform::Engine engine(open());
    EXPECT_TRUE(oven.Locked());
    oven.Locked(false);
    // Locking has no effect once the appliance is bought.
    oven.Locked(true);
    EXPECT_FALSE(oven.Locked());
  }
  // The braces above have destroyed the first engine by now, so two engines do not share the file.
  platform::Engine restarted(open());
  EXPECT_FALSE(oven.Locked());
  EXPECT_EQ(restarted.preferences().GetString("OvenUNLOCKED"), "yes");
}

}  // namespace
