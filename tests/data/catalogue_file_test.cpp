/*
 * Loads a catalogue into Data's lists and checks the links between its records, the handling of a
 * broken reference and the rules the game's own catalogue has to meet. Data reads the file on
 * first access, so a test writes its catalogue and starts its log capture before it first calls
 * Data. AuthoredCatalogueTest writes no file and so sees the authored content.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "content_fixture.h"
#include "data/data.h"
#include "data/game_balance.h"
#include "data/minigame_scenes.h"
#include "engine_fixture.h"
#include "platform/log/debug_log.h"

namespace {

using bistro::Data;

class CatalogueFileTest : public testing_support::EngineTest,
                          public testing_support::ContentFolderFixture {};

TEST_F(CatalogueFileTest, RecordsKeepTheirOrderAndFindEachOtherByName) {
  Write("catalogue.json", R"({
    "AllIngredients": [
      { "name": "Tomato", "sprite": "emoji:🍅", "startingAmount": 2, "cost": 10, "buyingAmount": 3 },
      { "name": "Egg", "cost": 12, "buyingAmount": 6 }
    ],
    "AllAppliances": [{ "name": "Knife", "cost": 40 }],
    "dishes": [{
      "name": "Salad", "stars": 1, "earnings3Star": 40,
      "goals": { "goal1Star": 30, "goal2Star": 60, "goal3Star": 90 },
      "ingredients": [{ "ingredient": "Tomato", "amount": 2 }], "appliances": ["Knife"],
      "creationPhases": [{ "sceneName": "SliceFood", "timeLimit": 12.5, "ingredient": "Tomato" }]
    }],
    "AllMenus": [
      { "name": "Lunch", "menuToEarnStarsIn": "Dinner", "starsRequiredToUnlockNextMenu": 2,
        "dishes": ["Salad"] },
      { "name": "Dinner", "menuToEarnStarsIn": "Lunch", "dishes": ["Salad"] }
    ]
  })");
  ASSERT_EQ(Data::AllIngredients().size(), 2u);
  EXPECT_EQ(Data::AllIngredients()[1].name, "Egg");
  bistro::Ingredient& tomato = Data::AllIngredients()[0];
  EXPECT_EQ(tomato.sprite.emoji(), "🍅");
  EXPECT_EQ(tomato.Stock(), 2);
  bistro::FoodMenu& lunch = Data::AllMenus()[0];
  // Links are pointers into Data's own lists, so the address is compared, not the name. Lunch
  // names Dinner, which stands later in the file, so a link cannot depend on its target having
  // been read first.
  EXPECT_EQ(lunch.menuToEarnStarsIn, &Data::AllMenus()[1]);
  // Dinner holds only Salad with its authored 1 star, which is below the 2 stars Lunch requires.
  EXPECT_TRUE(lunch.Locked());
  ASSERT_EQ(lunch.dishes.size(), 1u);
  bistro::Dish& salad = *lunch.dishes[0];
  EXPECT_EQ(salad.Stars(), 1);
  // Three tomatoes cost 10, so one costs 3 after rounding down, and the two in the salad cost 6.
  EXPECT_EQ(salad.Cost(), 6);
  EXPECT_EQ(salad.appliances, (std::vector<bistro::Appliance*>{&Data::AllAppliances()[0]}));
  ASSERT_EQ(salad.creationPhases.size(), 1u);
  EXPECT_EQ(salad.creationPhases[0].ingredient, &tomato);
  EXPECT_EQ(salad.creationPhases[0].timeLimit, 12.5f);
}

TEST_F(CatalogueFileTest, AProblemIsLoggedWithItsPlaceAndTheRestStillLoads) {
  Write("catalogue.json", R"({
    "AllIngredients": [{ "name": "Egg", "cost": 12, "buyingAmount": 6 }],
    "AllAppliances": [],
    "dishes": [{
      "name": "Omelette", "goals": { "goal1Star": 30, "goal2Star": 60, "goal3Star": 90 },
      "ingredients": [{ "ingredient": "Eggg", "amount": 1 }, { "ingredient": "Egg", "amount": 3 }],
      "appliances": [], "creationPhases": []
    }],
    "AllMenus": [{ "name": "Breakfast", "dishes": ["Omelette"] }]
  })");
  // The capture has to exist before AllMenus() triggers the load, or the error would be logged
  // unseen.
  platform::ScopedLogCapture log;
  ASSERT_EQ(Data::AllMenus().size(), 1u);
  EXPECT_TRUE(log.Contains(
      "catalogue.json /dishes/0/ingredients/0/ingredient: no ingredient named \"Eggg\"",
      platform::LogLevel::Error));
  const bistro::Dish& omelette = *Data::AllMenus()[0].dishes[0];
  // The line with the unknown name is dropped and the dish stays, so the amount 3 of the Egg line
  // is now at index 0.
  ASSERT_EQ(omelette.ingredients.size(), 1u);
  EXPECT_EQ(omelette.ingredients[0].amount, 3);
}

// The game's own catalogue keeps its promises to a new player.
class AuthoredCatalogueTest : public testing_support::EngineTest {};

TEST_F(AuthoredCatalogueTest, MenusUnlockOneAfterTheOtherAndEveryMiniGameIsPlayed) {
  platform::ScopedLogCapture log;
  const auto& menus = Data::AllMenus();
  ASSERT_GE(menus.size(), 4u);
  // GoogleTest evaluates the streamed message only on failure, when the log has a line, so index 0
  // is not read from an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].message;
  EXPECT_FALSE(menus[0].Locked());
  for (std::size_t i = 1; i < menus.size(); ++i) {
    EXPECT_EQ(menus[i].menuToEarnStarsIn, &menus[i - 1]) << menus[i].name;
    EXPECT_TRUE(menus[i].Locked()) << menus[i].name;
  }
  std::set<std::string> scenes;
  int dishes = 0;
  for (const bistro::FoodMenu& menu : menus) {
    for (const bistro::Dish* dish : menu.dishes) {
      // A dish listed in two menus counts twice here, while the set of scenes keeps one entry per
      // name.
      ++dishes;
      for (const auto& phase : dish->creationPhases) scenes.insert(phase.sceneName);
    }
  }
  EXPECT_GE(dishes, 12);
  EXPECT_GE(Data::AllIngredients().size(), 16u);
  EXPECT_GE(Data::AllAppliances().size(), 5u);
  EXPECT_EQ(scenes.size(), std::size(bistro::kMiniGameScenes));
}

TEST_F(AuthoredCatalogueTest, TheTutorialCoinsBuyWhatTheFirstDishesNeed) {
  LoadScene("Restaurant",
            [](platform::Scene& scene) { scene.CreateRoot("Canvas").Add<bistro::GameBalance>(); });
  // One purse pays for the appliances of all the first menu's dishes, so the 200 coins have to
  // cover their sum.
  bistro::GameBalance::Add(200);
  for (bistro::Dish* dish : Data::AllMenus()[0].dishes) {
    for (bistro::Appliance* appliance : dish->appliances) {
      // Dishes can share an appliance, and one already bought must not be paid for again.
      if (!appliance->Locked()) continue;
      ASSERT_TRUE(bistro::GameBalance::Spend(appliance->cost)) << appliance->name;
      appliance->Locked(false);
    }
    // Groceries are not bought here, so the starting amounts have to be enough for each dish taken
    // alone.
    EXPECT_TRUE(dish->HasIngredients()) << dish->name;
  }
}

}  // namespace
