/*
 * Checks that a grades text, read by ReadTestGrades and passed to PrepareEndScreenDish with a dish
 * name, becomes shared cooking state: the dish, the failed flag and a quality record for each
 * grade. Grades that read well can still be refused once the dish is known, and then no dish is
 * set.
 */
#include "runner/test_grades.h"

#include <gtest/gtest.h>

#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "engine_fixture.h"

namespace {

using bistro::Quality;
using bistro::QualityOfPhase;

class TestGradesTest : public testing_support::EngineTest {
 protected:
  // Uses EXPECT because gtest's fatal ASSERT macros need a function returning void; after a
  // reading error the test goes on with empty grades.
  bistro::TestGrades Read(const char* text) {
    std::string error;
    const auto grades = bistro::ReadTestGrades(text, error);
    EXPECT_TRUE(grades) << error;
    return grades.value_or(bistro::TestGrades{});
  }
};

// A failed Cheese Pizza after its first two phases: records named after their mini-games.
TEST_F(TestGradesTest, RecordsEachGradeUnderItsPhasesName) {
  ASSERT_TRUE(bistro::PrepareEndScreenDish("Cheese Pizza", Read("failed:5,1")));
  EXPECT_TRUE(bistro::EndScreenManager::failed);
  EXPECT_EQ(bistro::GlobalVariables::dishInCreation.get()->name, "Cheese Pizza");
  // Grade 5 becomes Perfect and grade 1 Failed, in phase order.
  const std::vector<QualityOfPhase> expected = {{Quality::Perfect, "Kneading the dough", ""},
                                                {Quality::Failed, "Dress the base", ""}};
  EXPECT_EQ(bistro::QualityManager::qualities.get(), expected);
}

struct Refused {
  const char* dish;
  const char* grades;
  const char* error;  // how the message starts
};

class TestGradesRefusal : public ::testing::WithParamInterface<Refused>, public TestGradesTest {};

TEST_P(TestGradesRefusal, NamesTheOptionAndLeavesTheCookingAlone) {
  // Read has to succeed here too, so the refusal comes from PrepareEndScreenDish: against three
  // phases, two grades are too few for a finished dish and four too many for a failed one.
  const platform::Status status =
      bistro::PrepareEndScreenDish(GetParam().dish, Read(GetParam().grades));
  ASSERT_FALSE(status);
  EXPECT_TRUE(status.message().starts_with(GetParam().error)) << status.message();
  EXPECT_EQ(bistro::GlobalVariables::dishInCreation.get(), nullptr);
}

// Fried Rice has three phases.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestGradesRefusal,
    ::testing::Values(
        Refused{"Fried Ice", "5,5,4", "--dish: no dish \"Fried Ice\" in the catalogue"},
        Refused{"Fried Rice", "5,5", "--grades: \"Fried Rice\" has 3 phases; a finished"},
        Refused{"Fried Rice", "failed:5,5,4,1",
                "--grades: \"Fried Rice\" has 3 phases; a failed"}));

}  // namespace
