#include "runner/test_dish.h"

#include "cooking/global_variables.h"
#include "engine_fixture.h"

namespace {

class TestDishTest : public testing_support::EngineTest {};

TEST_F(TestDishTest, AMiniGameSceneGetsADishThatCooksInIt) {
  ASSERT_TRUE(bistro::PrepareTestDish("Kneading"));
  const bistro::Dish* dish = bistro::GlobalVariables::dishInCreation;
  ASSERT_NE(dish, nullptr);
  const int phase = bistro::GlobalVariables::creationPhaseIndex;
  EXPECT_EQ(dish->creationPhases.at(phase).sceneName, "Kneading");
}

TEST_F(TestDishTest, OtherScenesLeaveTheCookingAlone) {
  EXPECT_FALSE(bistro::PrepareTestDish("HomeScene"));
  EXPECT_EQ(bistro::GlobalVariables::dishInCreation.get(), nullptr);
}

}  // namespace
