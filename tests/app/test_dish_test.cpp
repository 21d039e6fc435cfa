/*
 * Checks how PrepareTestDish sets up the cooking state for a scene and an optional dish. That
 * state is shared through statics of GlobalVariables, QualityManager and EndScreenManager. The
 * fixture first leaves traces of a failed cooking there, so a successful call can be seen to reset
 * them and a refused one to leave them.
 */
#include "runner/test_dish.h"

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "engine_fixture.h"

namespace {

using bistro::GlobalVariables;

class TestDishTest : public testing_support::EngineTest {
 protected:
  // What an earlier cooking left behind.
  void SetUp() override {
    bistro::QualityManager::qualities->push_back({bistro::Quality::Failed, "Mix food", ""});
    // Doubles as a marker: preparing a dish must turn it false, a refusal must leave it true.
    bistro::EndScreenManager::failed = true;
  }
};

struct ChosenDish {
  const char* scene;
  const char* dish;  // "": any dish that cooks in the scene
  const char* cooked;
  int phase;
};

// WithParamInterface adds only the parameter; the ::testing::Test base comes through TestDishTest,
// and TestWithParam would bring in a second one.
class TestDishChoice : public ::testing::WithParamInterface<ChosenDish>, public TestDishTest {};

TEST_P(TestDishChoice, StartsAFreshCookingAtTheDishsFirstPhaseInTheScene) {
  ASSERT_TRUE(bistro::PrepareTestDish(GetParam().scene, GetParam().dish));
  ASSERT_NE(GlobalVariables::dishInCreation.get(), nullptr);
  EXPECT_EQ(GlobalVariables::dishInCreation.get()->name, GetParam().cooked);
  // The index starts at 0: Pancakes reach TapWhenItsDone at index 2, after two other phases.
  EXPECT_EQ(GlobalVariables::creationPhaseIndex.get(), GetParam().phase);
  EXPECT_TRUE(bistro::QualityManager::qualities->empty());
  EXPECT_FALSE(bistro::EndScreenManager::failed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestDishChoice,
    ::testing::Values(ChosenDish{"SliceFood", "", "Buttered Toast", 0},
                      ChosenDish{"TapWhenItsDone", "Pancakes", "Pancakes", 2},
                      ChosenDish{"TapAtTheRightTime", "Fried Rice", "Fried Rice", 1},
                      ChosenDish{"SliceFood", "Garden Salad", "Garden Salad", 0}));

struct RefusedDish {
  const char* scene;
  const char* dish;
  const char* error;  // how the message starts
};

class TestDishRefusal : public ::testing::WithParamInterface<RefusedDish>, public TestDishTest {};

TEST_P(TestDishRefusal, NamesTheProblemAndLeavesTheCookingAlone) {
  const platform::Status status = bistro::PrepareTestDish(GetParam().scene, GetParam().dish);
  ASSERT_FALSE(status);
  EXPECT_TRUE(status.message().starts_with(GetParam().error)) << status.message();
  EXPECT_EQ(GlobalVariables::dishInCreation.get(), nullptr);
  EXPECT_TRUE(bistro::EndScreenManager::failed);
}

// The cases are a name not in the catalogue, a known dish with no phase in the scene, and a scene
// where no dish cooks. Only the start of the message is compared, so the list of dishes may go on
// after Spaghetti.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestDishRefusal,
    ::testing::Values(
        RefusedDish{"TapAtTheRightTime", "Fried Egg",
                    "no dish \"Fried Egg\" in the catalogue; the dishes that cook in "
                    "\"TapAtTheRightTime\" are: Fried Eggs, Spaghetti"},
        RefusedDish{"TapAtTheRightTime", "Pancakes",
                    "the dish \"Pancakes\" has no phase in scene \"TapAtTheRightTime\"; the "
                    "dishes that cook in \"TapAtTheRightTime\" are: Fried Eggs, Spaghetti"},
        RefusedDish{"HomeScene", "Pancakes",
                    "the dish \"Pancakes\" has no phase in scene \"HomeScene\"; no dish cooks in "
                    "\"HomeScene\""}));

// With no dish named, a scene where nothing cooks is a success that changes nothing, whereas
// naming Pancakes for HomeScene is refused.
TEST_F(TestDishTest, OtherScenesLeaveTheCookingAlone) {
  EXPECT_TRUE(bistro::PrepareTestDish("HomeScene", ""));
  EXPECT_EQ(GlobalVariables::dishInCreation.get(), nullptr);
}

}  // namespace
