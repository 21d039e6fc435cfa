/*
 * Pins the exact points at which a distance or a share of time left turns into the next Quality.
 * Both suites run a table of inputs and expected grades through one parameterised body. Distances
 * keep the better grade at equality, so 0.12 is still Great, while a time share has to lie above
 * its threshold, so 8 of 10 is Great and 8.1 of 10 is Perfect.
 */
#include "cooking/grading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace {

using bistro::Quality;

struct ToleranceCase {
  float distance;
  Quality grade;
};

class GradeByToleranceTest : public testing_support::EngineTest,
                             public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(GradeByToleranceTest, ADistanceEqualToAToleranceGetsTheBetterGrade) {
  EXPECT_EQ(bistro::GradeByTolerance(GetParam().distance), GetParam().grade) << GetParam().distance;
}

float JustAbove(float tolerance) {
  return std::nextafter(tolerance, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, GradeByToleranceTest,
                         ::testing::Values(ToleranceCase{0.0f, Quality::Perfect},
                                           ToleranceCase{0.05f, Quality::Perfect},
                                           ToleranceCase{JustAbove(0.05f), Quality::Great},
                                           ToleranceCase{0.12f, Quality::Great},
                                           ToleranceCase{JustAbove(0.12f), Quality::Good},
                                           ToleranceCase{0.18f, Quality::Good},
                                           ToleranceCase{JustAbove(0.18f), Quality::OK},
                                           ToleranceCase{0.24f, Quality::OK},
                                           ToleranceCase{JustAbove(0.24f), Quality::Failed},
                                           ToleranceCase{0.8f, Quality::Failed}));

struct TimeCase {
  float timeLeft;
  float timeLimit;
  Quality grade;
};

class GradeByTimeTest : public ::testing::TestWithParam<TimeCase> {};

// The row with 0 of 0 demands Failed for a limit of zero, where a plain float division would give
// NaN.
TEST_P(GradeByTimeTest, TheShareOfTimeLeftGivesTheGradeAndStaysOnTheScale) {
  EXPECT_EQ(bistro::GradeByTime(GetParam().timeLeft, GetParam().timeLimit), GetParam().grade)
      << GetParam().timeLeft << " of " << GetParam().timeLimit;
}

// Exactly 80 %, 60 %, 40 % and 20 % left fall to the lower grade in single precision, too. More
// time left than the limit (a tutorial handed time back) is Perfect, never a grade above it.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GradeByTimeTest,
    ::testing::Values(TimeCase{8.1f, 10, Quality::Perfect}, TimeCase{8, 10, Quality::Great},
                      TimeCase{7.9f, 10, Quality::Great}, TimeCase{6, 10, Quality::Good},
                      TimeCase{4, 10, Quality::OK}, TimeCase{2.1f, 10, Quality::OK},
                      TimeCase{2, 10, Quality::Failed}, TimeCase{1.9f, 10, Quality::Failed},
                      TimeCase{0, 10, Quality::Failed}, TimeCase{-0.5f, 10, Quality::Failed},
                      TimeCase{14, 10, Quality::Perfect}, TimeCase{0, 0, Quality::Failed}));

}  // namespace
