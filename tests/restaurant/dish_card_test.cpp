#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/data.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/layout/layout_rect.h"
#include "restaurant/groceries_and_restaurant_manager.h"

namespace {

using Manager = bistro::GroceriesAndRestaurantManager;

constexpr const char* kCard = "DishInformationScreen/DishHolder";

// The dish screen's card in the real restaurant scene: it holds the dish's rows, and the hint
// to buy what is missing only while something is.
class DishCardTest : public testing_support::EngineTest {
 protected:
  DishCardTest() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("GroceriesAndRestaurant");
    Frames(2);
    scene = engine.scenes().activeScene();
    manager = scene->FindRoot("GroceriesAndRestaurantManager")->Find<Manager>();
    manager->Tut4Remove();
  }
  platform::ScreenObject& At(const std::string& path) const {
    return *scene->FindRoot("Canvas")->Find(path);
  }
  void Open(bistro::Dish& dish) {
    manager->OpenDishInformationScreen(dish);
    Frames(1);
  }
  static bistro::Dish& Dish(const std::string& name) {
    for (bistro::Dish& dish : bistro::Data::AllDishes()) {
      if (dish.name == name) return dish;
    }
    throw std::runtime_error("no dish " + name);
  }
  static void Cover(bistro::Dish& dish) {
    for (bistro::Appliance* appliance : dish.appliances) appliance->Locked(false);
    dish.AddIngredientsNeededForDish();
  }
  float Top(const std::string& path) const {
    return platform::LayoutRect::Of(At(path))->WorldCorners()[1].y;
  }
  float Bottom(const std::string& path) const {
    return platform::LayoutRect::Of(At(path))->WorldCorners()[0].y;
  }
  /// The card's bottom edge below the last row it shows, in canvas units.
  float RoomBelowRows(const std::string& lastRow) const {
    const float unit = Top(kCard) - Bottom(kCard);
    const float height = platform::LayoutRect::Of(At(kCard))->size().y;
    return (Bottom(std::string(kCard) + "/Content/" + lastRow) - Bottom(kCard)) * height / unit;
  }
  bool HintShown() const { return At(std::string(kCard) + "/Hint").activeInTree(); }

  platform::Scene* scene = nullptr;
  Manager* manager = nullptr;
};

TEST_F(DishCardTest, TheHintShowsInsideTheCardUnderTheRowsOnlyWhileSomethingIsMissing) {
  bistro::Dish& eggs = Dish("Fried Eggs");  // the frying pan, eggs and butter: three rows
  Open(eggs);
  ASSERT_FALSE(eggs.HasIngredients());
  EXPECT_TRUE(HintShown());
  const std::string hint = std::string(kCard) + "/Hint";
  EXPECT_LT(Top(hint), Bottom(std::string(kCard) + "/Content/Row2"));
  EXPECT_GT(Bottom(hint), Bottom(kCard));
  const float roomWithHint = RoomBelowRows("Row2");

  Cover(eggs);
  Open(eggs);
  EXPECT_FALSE(HintShown());
  EXPECT_NEAR(RoomBelowRows("Row2"), 64, 0.01);
  EXPECT_GT(roomWithHint, 64 + 56);
}

// Fried Eggs shows three rows (the frying pan, eggs, butter), Pancakes four (the mixing bowl,
// flour, egg, milk): each card ends the same way under its last row, one row apart in height.
TEST_F(DishCardTest, EachCardEndsUnderItsLastRow) {
  bistro::Dish& eggs = Dish("Fried Eggs");
  bistro::Dish& pancakes = Dish("Pancakes");
  Cover(eggs);
  Cover(pancakes);
  Open(eggs);
  const float eggsCard = platform::LayoutRect::Of(At(kCard))->size().y;
  EXPECT_NEAR(RoomBelowRows("Row2"), 64, 0.01);
  Open(pancakes);
  EXPECT_FALSE(At(std::string(kCard) + "/Content/Row4").activeFlag());
  EXPECT_NEAR(RoomBelowRows("Row3"), 64, 0.01);
  EXPECT_FLOAT_EQ(platform::LayoutRect::Of(At(kCard))->size().y, eggsCard + 122 + 12);
}

}  // namespace
