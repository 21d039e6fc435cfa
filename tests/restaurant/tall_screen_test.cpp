/*
 * Measures how the restaurant and home screens use a phone taller than the design. Each test opens
 * the same screen twice, first at 1920 high and then taller, and compares positions converted to
 * canvas units. Lists must gain the whole extra height, while main buttons must not move up as a
 * share of the screen. Open loads the scene afresh, so the tests carry only numbers from the first
 * opening to the second, never references to its objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "data/data.h"
#include "engine_fixture.h"
#include "object_at.h"
#include "platform/content/scene_file.h"
#include "platform/layout/layout_rect.h"
#include "platform/view/screen.h"
#include "restaurant/groceries_and_restaurant_manager.h"

namespace {

using Manager = bistro::GroceriesAndRestaurantManager;

// The extra height of a 1080 × 2400 phone over the 1080 × 1920 design, in canvas units.
constexpr float kExtraHeight = 480;

// Opens a screen of the restaurant scene (or the home screen) on a screen of the given height.
class TallScreenTest : public testing_support::EngineTest {
 protected:
  void Open(int height, const char* scene, const std::function<void(Manager&)>& openScreen = {}) {
    // The size is set before the scene loads, so the scene starts out on the screen being tested.
    engine.screen().SetSize(1080, height);
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene(scene);
    Frames(2);
    // The home screen case takes the other way: without a manager root there is no tutorial to
    // remove and no screen to open.
    if (platform::ScreenObject* root =
            engine.scenes().activeScene()->FindRoot("GroceriesAndRestaurantManager")) {
      Manager& manager = *root->Find<Manager>();
      manager.Tut4Remove();
      // The default `openScreen` is empty, and calling an empty std::function throws. Cases whose
      // button shows as soon as the scene opens rely on this check.
      if (openScreen) openScreen(manager);
    }
    Frames(2);
  }
  /// The object at `path` below "Canvas" ("" for the canvas), "#0" for a list's first entry.
  platform::ScreenObject& At(const std::string& path) {
    return testing_support::ObjectAt(engine.scenes().activeScene()->FindRoot("Canvas"), path);
  }
  /// A rectangle's height and its centre's height above the screen's bottom, in canvas units.
  std::pair<float, float> HeightAndRise(const std::string& path) {
    const platform::LayoutRect& screen = *platform::LayoutRect::Of(At(""));
    const auto corners = screen.WorldCorners();
    // World length of one canvas unit, from corner 0 (lower left) to corner 2 (upper right). If a
    // 1920-unit canvas spans 19.2, a unit is 0.01, and a rectangle from 2 to 5 above the bottom
    // has height 300 and rise 350.
    const float unit = (corners[2].y - corners[0].y) / screen.size().y;
    const auto mine = platform::LayoutRect::Of(At(path))->WorldCorners();
    return {(mine[2].y - mine[0].y) / unit, ((mine[0].y + mine[2].y) / 2 - corners[0].y) / unit};
  }
  float ScreenHeight() { return platform::LayoutRect::Of(At(""))->size().y; }
};

struct GrowingList {
  const char* name;
  std::function<void(Manager&)> open;
  const char* list;
};

class ListGrowsTest : public TallScreenTest, public testing::WithParamInterface<GrowingList> {};

TEST_P(ListGrowsTest, OnATallerScreenTheListTakesTheExtraHeight) {
  Open(1920, "GroceriesAndRestaurant", GetParam().open);
  const float designed = HeightAndRise(GetParam().list).first;
  Open(2400, "GroceriesAndRestaurant", GetParam().open);
  // A list 1000 high in the design must come out at 1480, give or take one unit for rounding. One
  // that only scaled with the screen would reach 1250 and fail.
  EXPECT_NEAR(HeightAndRise(GetParam().list).first, designed + kExtraHeight, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ListGrowsTest,
    testing::Values(
        GrowingList{"Groceries", [](Manager& m) { m.OpenGroceriesOrAppliancesShop(); },
                    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances/GroceriesHolder/"
                    "Groceries/ScrollHolder/Scroll View/Viewport"},
        GrowingList{"Appliances",
                    [](Manager& m) {
                      m.OpenGroceriesOrAppliancesShop();
                      m.OpenAppliancesShop();
                    },
                    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances/AppliancesHolder/"
                    "Appliances/ScrollHolder"},
        GrowingList{"TodaysMenu", [](Manager& m) { m.OpenMenu(bistro::Data::AllMenus().front()); },
                    "Menu/MenuHolder/Scroll View/Viewport"},
        GrowingList{"MenuPicker", [](Manager& m) { m.OpenChooseMenuScreen(); },
                    "MenuPicker/MenusHolder/Content/#0/MenuUnlocked/MenuHolder/Scroll View/"
                    "Viewport"}),
    [](const auto& test) { return std::string(test.param.name); });

struct MainButton {
  const char* name;
  const char* scene;
  std::function<void(Manager&)> open;
  const char* button;
};

// Each parameter pairs a button with the taller height to try it at. The fixture already derives
// from a test class, so it adds WithParamInterface instead of TestWithParam.
class ThumbReachTest : public TallScreenTest,
                       public testing::WithParamInterface<std::tuple<MainButton, int>> {};

// Held in one hand, the phone's lower part is where the thumb reaches: on a taller screen a
// main button sits no higher, as a share of the screen's height, than on the design's.
TEST_P(ThumbReachTest, OnATallerScreenTheMainButtonSitsNoHigherUp) {
  const MainButton& button = std::get<0>(GetParam());
  Open(1920, button.scene, button.open);
  const float designed = HeightAndRise(button.button).second / ScreenHeight();
  Open(std::get<1>(GetParam()), button.scene, button.open);
  // A button centred 480 up on the 1920 design has a share of 0.25, so at 2400 its centre may be
  // at most about 600 up. The small margin, about a quarter of a unit at that height, absorbs
  // float rounding.
  EXPECT_LE(HeightAndRise(button.button).second / ScreenHeight(), designed + 1e-4f);
}

// Combine crosses the four buttons with the two heights, giving eight tests.
INSTANTIATE_TEST_SUITE_P(
    Screens, ThumbReachTest,
    testing::Combine(
        testing::Values(
            MainButton{"Play", "HomeScene", {}, "PlayButton"},
            MainButton{"Menus", "GroceriesAndRestaurant", {}, "BuildingsScreen/MenusButton"},
            MainButton{"Shop", "GroceriesAndRestaurant", {}, "BuildingsScreen/ShopButton"},
            MainButton{
                "CookIt", "GroceriesAndRestaurant",
                [](Manager& m) { m.OpenDishInformationScreen(bistro::Data::AllDishes().front()); },
                "DishInformationScreen/MakeBtn"}),
        testing::Values(2337, 2400)),
    [](const auto& test) {
      // The height is part of the name because each button occurs once per height and test names
      // must be unique, as in Play2337 and Play2400.
      return std::string(std::get<0>(test.param).name) + std::to_string(std::get<1>(test.param));
    });

}  // namespace
