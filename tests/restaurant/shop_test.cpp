#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/template_list.h"
#include "data/data.h"
#include "data/game_balance.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "recording_feel.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/shop_screen.h"
#include "restaurant_scene_fixture.h"
#include "sound/sound_manager.h"

namespace {

using restaurant_testing::Manager;

using restaurant_testing::kApplianceList;
using restaurant_testing::kGroceryList;

// The real restaurant scene opened on its own, without the first scene: no sound manager and
// no ads manager, as for a scene tried alone.
class ShopTest : public restaurant_testing::RestaurantSceneTest {
 protected:
  platform::ScreenObject& Row(const std::string& list, std::size_t index) const {
    return *bistro::ListEntries(*Canvas().Find(list)).at(index);
  }
  static platform::Color StockColor(const platform::ScreenObject& row) {
    return row.Find("InStock")->Find<platform::Text>()->color;
  }
  static void Press(const platform::ScreenObject& row, const char* button) {
    row.Find(button)->Find<platform::Button>()->onClick.Invoke();
  }
  void Tap(const platform::ScreenObject& object) {
    const platform::Vec2 at = platform::ScreenCenterOf(object);
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    engine.input().PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }
  static bistro::Ingredient& Ingredient(const std::string& name) {
    for (bistro::Ingredient& ingredient : bistro::Data::AllIngredients()) {
      if (ingredient.name == name) return ingredient;
    }
    throw std::runtime_error("no ingredient " + name);
  }
};

void ExpectColor(platform::Color found, int r, int g, int b) {
  EXPECT_FLOAT_EQ(found.r, static_cast<float>(r) / 255.0f);
  EXPECT_FLOAT_EQ(found.g, static_cast<float>(g) / 255.0f);
  EXPECT_FLOAT_EQ(found.b, static_cast<float>(b) / 255.0f);
  EXPECT_FLOAT_EQ(found.a, 1.0f);
}

// Built: dark blue with stock, red without; bought: a lighter blue.
TEST_F(ShopTest, StockIsColouredByWhatIsLeftAndByWhetherAPackWasJustBought) {
  Ingredient("Butter").Stock(2);
  Ingredient("Tomato").Stock(0);
  bistro::GameBalance::Add(100);
  manager->OpenGroceriesOrAppliancesShop();
  Frames(1);
  ExpectColor(StockColor(Row(kGroceryList, 2)), 31, 69, 168);
  ExpectColor(StockColor(Row(kGroceryList, 5)), 255, 0, 0);
  Press(Row(kGroceryList, 2), "BuyBtn");
  EXPECT_EQ(Row(kGroceryList, 2).Find("InStock")->Find<platform::Text>()->text, "In stock: 7");
  ExpectColor(StockColor(Row(kGroceryList, 2)), 131, 143, 199);
}

// With no sound manager the purchase still completes and shows, with no sound.
TEST_F(ShopTest, AnApplianceIsBoughtWithoutASoundManager) {
  ASSERT_EQ(bistro::SoundManager::Instance(), nullptr);
  bistro::GameBalance::Add(100);
  manager->OpenGroceriesOrAppliancesShop();
  manager->OpenAppliancesShop();
  Frames(1);
  Press(Row(kApplianceList, 0), "BuyBtn");
  EXPECT_FALSE(bistro::Data::AllAppliances().front().Locked());
  EXPECT_EQ(bistro::GameBalance::CurrentAmount(), 60);
  EXPECT_TRUE(Row(kApplianceList, 0).Find("AlreadyHave")->activeFlag());
  EXPECT_FALSE(Row(kApplianceList, 0).Find("BuyBtn")->activeFlag());
}

// On a device that vibrates a purchase is felt; a press without the coins buys nothing and is
// not.
TEST_F(ShopTest, APurchaseIsAPulseTheHandFeels) {
  testing_support::RecordingFeel device;
  manager->OpenGroceriesOrAppliancesShop();
  Frames(1);
  Press(Row(kGroceryList, 2), "BuyBtn");
  EXPECT_TRUE(device.pulses.empty());
  bistro::GameBalance::Add(100);
  Press(Row(kGroceryList, 2), "BuyBtn");
  EXPECT_EQ(device.pulses, std::vector{platform::FeelMoment::Purchase});
}

// The groceries tab's look comes a moment after its page; the appliances tab chosen in that
// moment keeps its look.
TEST_F(ShopTest, TheAppliancesTabChosenRightAfterTheGroceriesKeepsItsLook) {
  manager->OpenGroceriesOrAppliancesShop();
  manager->OpenAppliancesShop();
  RunFor(bistro::ShopScreen::kGroceriesTabLookDelay * 3);
  const std::string pages = std::string(restaurant_testing::kShopTabs);
  EXPECT_TRUE(Canvas().Find(pages + "/AppliancesHolder/TitleHolderSelected")->activeFlag());
  EXPECT_FALSE(Canvas().Find(pages + "/GroceriesHolder/TitleHolderSelected")->activeFlag());
  EXPECT_TRUE(Canvas().Find(pages + "/GroceriesHolder/NotSelected")->activeFlag());
}

// The second of two quick presses on the groceries tab finds its button off and builds
// nothing; the button answers again once the guard is over.
TEST_F(ShopTest, TwoQuickPressesOnATabBuildItsListOnce) {
  manager->Tut4Remove();  // the first-run tutorial would take the taps
  manager->OpenGroceriesOrAppliancesShop();
  RunFor(0.3);
  manager->OpenAppliancesShop();
  RunFor(0.3);
  platform::ScreenObject& tab =
      *Canvas().Find(std::string(restaurant_testing::kShopTabs) + "/GroceriesHolder/NotSelected");
  Tap(tab);
  const platform::Ref<platform::ScreenObject> firstRow(&Row(kGroceryList, 0));
  Tap(tab);
  Frames(1);
  EXPECT_TRUE(firstRow);
  EXPECT_FALSE(tab.Find<platform::Button>()->enabled());
  RunFor(bistro::ShopScreen::kTabPressGuard);
  EXPECT_TRUE(tab.Find<platform::Button>()->enabled());
}

// A press swaps the tab's look for its chosen one, a button of its own: a press on that look
// within the guard builds nothing either, and one after the guard builds the list again.
TEST_F(ShopTest, QuickPressesOnBothLooksOfATabBuildItsListOnce) {
  manager->Tut4Remove();
  manager->OpenGroceriesOrAppliancesShop();
  RunFor(0.3);
  manager->OpenAppliancesShop();
  RunFor(0.3);
  const std::string page = std::string(restaurant_testing::kShopTabs) + "/GroceriesHolder";
  Tap(*Canvas().Find(page + "/NotSelected"));
  const platform::Ref<platform::ScreenObject> firstRow(&Row(kGroceryList, 0));
  RunFor(bistro::ShopScreen::kGroceriesTabLookDelay + kFrame);
  platform::ScreenObject& chosenLook = *Canvas().Find(page + "/TitleHolderSelected");
  ASSERT_TRUE(chosenLook.activeInTree());
  Tap(chosenLook);
  Frames(1);
  EXPECT_TRUE(firstRow);
  RunFor(bistro::ShopScreen::kTabPressGuard);
  Tap(chosenLook);
  Frames(1);
  EXPECT_FALSE(firstRow);
}

}  // namespace
