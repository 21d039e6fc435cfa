#include <gtest/gtest.h>

#include <string>

#include "data/data.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/ui/button.h"
#include "restaurant/dish_screen.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/menu_picker.h"

namespace {

using Manager = bistro::GroceriesAndRestaurantManager;

// The real restaurant scene, opened after the first scene as the game opens it.
class DishScreenHidesTest : public testing_support::EngineTest {
 protected:
  DishScreenHidesTest() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("SplashScreen");
    Frames(1);
    engine.scenes().LoadScene("GroceriesAndRestaurant");
    Frames(2);
    scene = engine.scenes().activeScene();
    manager = scene->FindRoot("GroceriesAndRestaurantManager")->Find<Manager>();
  }
  platform::ScreenObject& Canvas() const { return *scene->FindRoot("Canvas"); }
  bool Shown(const char* path) const { return Canvas().Find(path)->activeInTree(); }
  void PressBack() {
    Canvas().Find("TopUI/BackButton")->Find<platform::Button>()->onClick.Invoke();
  }
  bistro::Dish& Toast() const { return bistro::Data::AllDishes().front(); }

  platform::Scene* scene = nullptr;
  Manager* manager = nullptr;
};

// The picker hides the dish screen 0.5 s after it opens; a dish opened meanwhile stays.
TEST_F(DishScreenHidesTest, ADishOpenedWhileThePickerOpensStaysOpen) {
  manager->OpenChooseMenuScreen();
  RunFor(0.1);
  manager->OpenDishInformationScreen(Toast());
  RunFor(bistro::MenuPicker::kHidesDishScreen + 0.1);
  EXPECT_TRUE(Shown("DishInformationScreen"));
  EXPECT_TRUE(Shown("MenuPicker"));
}

// Back hides the dish screen 0.2 s later; the dish opened again before then stays.
TEST_F(DishScreenHidesTest, ADishOpenedAgainRightAfterBackStaysOpen) {
  manager->OpenChooseMenuScreen();
  RunFor(bistro::MenuPicker::kHidesDishScreen + 0.1);
  manager->OpenDishInformationScreen(Toast());
  PressBack();
  RunFor(0.1);
  manager->OpenDishInformationScreen(Toast());
  RunFor(bistro::DishScreen::kBackHide + 0.1);
  EXPECT_TRUE(Shown("DishInformationScreen"));
}

// Without a reopening the hides still come.
TEST_F(DishScreenHidesTest, BackHidesTheDishScreenAfterItsDelay) {
  manager->OpenDishInformationScreen(Toast());
  PressBack();
  EXPECT_TRUE(Shown("DishInformationScreen"));
  RunFor(bistro::DishScreen::kBackHide + 0.05);
  EXPECT_FALSE(Shown("DishInformationScreen"));
  EXPECT_TRUE(Shown("MenuPicker"));
}

}  // namespace
