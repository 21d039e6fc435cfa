#include "cooking/menu_after_cooking.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/data.h"
#include "engine_fixture.h"

namespace {

using bistro::Data;
using bistro::Dish;
using bistro::FoodMenu;

// The catalogue's menus: Breakfast's stars open Salads and Soups, whose stars open Lunch.
class MenuAfterCookingTest : public testing_support::EngineTest {
 protected:
  static Dish& DishNamed(const std::string& name) {
    for (Dish& dish : Data::AllDishes()) {
      if (dish.name == name) return dish;
    }
    throw std::invalid_argument(name);
  }
  static std::string NameOf(const FoodMenu* menu) { return menu ? menu->name : "none"; }
};

TEST_F(MenuAfterCookingTest, TheMenuThisCookingsStarsOpenedComesFirst) {
  DishNamed("Fried Eggs").Stars(3);
  const auto lockedBefore = bistro::LockedMenus();
  DishNamed("Pancakes").Stars(3);
  EXPECT_EQ(NameOf(bistro::MenuAfterCooking(DishNamed("Pancakes"), lockedBefore)),
            "Salads and Soups");
}

// Salads and Soups was open before the cooking, and Lunch is still locked: the dish's own menu.
TEST_F(MenuAfterCookingTest, WithoutANewMenuItIsTheDishsOwn) {
  DishNamed("Fried Eggs").Stars(3);
  DishNamed("Pancakes").Stars(3);
  const auto lockedBefore = bistro::LockedMenus();
  DishNamed("Garden Salad").Stars(2);
  EXPECT_EQ(NameOf(bistro::MenuAfterCooking(DishNamed("Garden Salad"), lockedBefore)),
            "Salads and Soups");
  EXPECT_EQ(NameOf(bistro::MenuAfterCooking(DishNamed("Pancakes"), lockedBefore)), "Breakfast");
}

TEST_F(MenuAfterCookingTest, ADishNoMenuListsLeadsNowhere) {
  const Dish unlisted;
  EXPECT_EQ(bistro::MenuAfterCooking(unlisted, bistro::LockedMenus()), nullptr);
}

}  // namespace
