/*
 * Pins the grade and the wording a player gets for timing, for arrivals at a goal and for time
 * left on a countdown. Each table row is checked three ways: against the grade written in the row,
 * against the plain grading function given the same distance or time, and against the exact reason
 * text. The seconds inside those texts follow the rounding that the last test checks by itself.
 */
#include "cooking/grade_reason.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cooking/grading.h"
#include "engine_fixture.h"

namespace {

using bistro::ExplainedGrade;
using bistro::Quality;

struct ArrivalCase {
  float offset;  // past the goal, in fractions of a 2 s pass
  const bistro::ArrivalWords* words;
  Quality grade;
  const char* reason;
};

class GradeArrivalTest : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<ArrivalCase> {};

// The grade is the tolerance grade of the same distance; within the Perfect tolerance the
// player was right on time, beyond it the reason names the seconds, early or late.
TEST_P(GradeArrivalTest, TheReasonSaysHowEarlyOrLateTheGradedDistanceWas) {
  // The offset is a share of the pass, so the 2 s passed here turns it into seconds: -0.06 becomes
  // "0.12 s early". The sign picks early or late, and the words passed in decide the phrasing.
  const ExplainedGrade graded = bistro::GradeArrival(GetParam().offset, 2, *GetParam().words);
  EXPECT_EQ(graded.quality, GetParam().grade) << GetParam().offset;
  EXPECT_EQ(graded.quality, bistro::GradeByTolerance(std::fabs(GetParam().offset)));
  EXPECT_EQ(graded.reason, GetParam().reason) << GetParam().offset;
}

// The Perfect band includes its edge: 0.05 is still right on time, while the next float above it
// is Great. That row reads "0.1 s late" because its seconds are rounded to two decimals.
INSTANTIATE_TEST_SUITE_P(
    Offsets, GradeArrivalTest,
    ::testing::Values(
        ArrivalCase{0, &bistro::kTapWords, Quality::Perfect, "right on time"},
        ArrivalCase{-0.05f, &bistro::kTapWords, Quality::Perfect, "right on time"},
        ArrivalCase{0.05f, &bistro::kTapWords, Quality::Perfect, "right on time"},
        ArrivalCase{std::nextafter(0.05f, 1.0f), &bistro::kTapWords, Quality::Great, "0.1 s late"},
        ArrivalCase{-0.06f, &bistro::kTapWords, Quality::Great, "0.12 s early"},
        ArrivalCase{0.15f, &bistro::kTapWords, Quality::Good, "0.3 s late"},
        ArrivalCase{-0.5f, &bistro::kTapWords, Quality::Failed, "1 s early"},
        ArrivalCase{0.1f, &bistro::kHoldWords, Quality::Great, "held 0.2 s too long"},
        ArrivalCase{-0.2f, &bistro::kHoldWords, Quality::OK, "let go 0.4 s too soon"}));

struct WideZoneCase {
  float offset;  // past the goal, in fractions of a 2 s pass
  Quality grade;
  const char* reason;
};

class GradeArrivalOnAWideZoneTest : public testing_support::EngineTest,
                                    public ::testing::WithParamInterface<WideZoneCase> {};

// On a zone half as wide again its bands are too: the distance graded is divided by the
// widening, and the reason still gives the seconds the player was off by.
TEST_P(GradeArrivalOnAWideZoneTest, TheBandsWidenWithTheZone) {
  const ExplainedGrade graded = bistro::GradeArrival(GetParam().offset, 2, bistro::kTapWords, 1.5f);
  EXPECT_EQ(graded.quality, GetParam().grade) << GetParam().offset;
  // An offset of 0.27 is graded as 0.27 / 1.5 = 0.18, which is Good, but the reason uses the
  // undivided offset: 0.27 * 2 = 0.54 s. Dividing both would tell the player a wrong time.
  EXPECT_EQ(graded.quality, bistro::GradeByTolerance(std::fabs(GetParam().offset) / 1.5f));
  EXPECT_EQ(graded.reason, GetParam().reason) << GetParam().offset;
}

INSTANTIATE_TEST_SUITE_P(Offsets, GradeArrivalOnAWideZoneTest,
                         ::testing::Values(WideZoneCase{0.075f, Quality::Perfect, "right on time"},
                                           WideZoneCase{-0.09f, Quality::Great, "0.18 s early"},
                                           WideZoneCase{0.15f, Quality::Great, "0.3 s late"},
                                           WideZoneCase{0.27f, Quality::Good, "0.54 s late"},
                                           WideZoneCase{0.37f, Quality::Failed, "0.74 s late"}));

struct TimeLeftCase {
  float timeLeft;  // of 10 s
  Quality grade;
  const char* reason;
};

class GradeTimeLeftTest : public testing_support::EngineTest,
                          public ::testing::WithParamInterface<TimeLeftCase> {};

TEST_P(GradeTimeLeftTest, TheReasonSaysTheTimeLeftOrThatItRanOut) {
  // The text passed in opens the reason when time is left; it is absent once the time has run out.
  const ExplainedGrade graded = bistro::GradeTimeLeft(GetParam().timeLeft, 10, "cut");
  EXPECT_EQ(graded.quality, GetParam().grade) << GetParam().timeLeft;
  EXPECT_EQ(graded.quality, bistro::GradeByTime(GetParam().timeLeft, 10));
  EXPECT_EQ(graded.reason, GetParam().reason) << GetParam().timeLeft;
}

// The time is shown to one decimal, so 1.96 reads "2 s" though the grade uses the unrounded value.
// Zero already counts as run out, and 12.5 s left of 10 is accepted as Perfect.
INSTANTIATE_TEST_SUITE_P(
    TimesLeft, GradeTimeLeftTest,
    ::testing::Values(TimeLeftCase{8.44f, Quality::Perfect, "cut with 8.4 s left"},
                      TimeLeftCase{4.2f, Quality::Good, "cut with 4.2 s left"},
                      TimeLeftCase{1.96f, Quality::Failed, "cut with 2 s left"},
                      TimeLeftCase{0, Quality::Failed, "ran out of time"},
                      TimeLeftCase{-0.3f, Quality::Failed, "ran out of time"},
                      TimeLeftCase{12.5f, Quality::Perfect, "cut with 12.5 s left"}));

TEST(SecondsTextTest, RoundsToTheDecimalsAndDropsTrailingZeros) {
  EXPECT_EQ(bistro::SecondsText(0.123f, 2), "0.12");
  EXPECT_EQ(bistro::SecondsText(0.3f, 2), "0.3");
  EXPECT_EQ(bistro::SecondsText(0.296f, 2), "0.3");
  EXPECT_EQ(bistro::SecondsText(2, 2), "2");
  EXPECT_EQ(bistro::SecondsText(0.004f, 2), "0");
  EXPECT_EQ(bistro::SecondsText(0.05f, 2), "0.05");
  EXPECT_EQ(bistro::SecondsText(4.25f, 1), "4.3");
  EXPECT_EQ(bistro::SecondsText(10.04f, 1), "10");
}

}  // namespace
