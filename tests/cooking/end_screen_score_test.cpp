/*
 * Checks the arithmetic of the end screen apart from the scene: the rounding of a quality to a
 * percent, the stars and coins for that percent, and whether a star of the progress bar is lit.
 * Qualities and bar fills are fractions of 1, goals are whole percents. The cases sit close to the
 * limits, where a change in rounding or comparison would show first.
 */
#include "cooking/end_screen_score.h"

#include <gtest/gtest.h>

#include "data/data.h"
#include "engine_fixture.h"

namespace {

using bistro::DishScore;

struct PercentCase {
  float quality;
  int percent;
};

class QualityPercentTest : public ::testing::TestWithParam<PercentCase> {};

// Halves go to the even neighbour: 62.5 down, 87.5 up.
TEST_P(QualityPercentTest, RoundsHalvesToEven) {
  EXPECT_EQ(bistro::QualityPercent(GetParam().quality), GetParam().percent);
}

// 0.625 and 0.875 are exact in binary, so they give true halves. 14/3/5 is about 0.9333, which
// rounds to 93.
INSTANTIATE_TEST_SUITE_P(Cases, QualityPercentTest,
                         ::testing::Values(PercentCase{0.625f, 62}, PercentCase{0.875f, 88},
                                           PercentCase{14.0f / 3 / 5, 93}, PercentCase{1.0f, 100}));

struct ScoreCase {
  float quality;
  DishScore score;
};

class ScoreDishTest : public testing_support::EngineTest,
                      public ::testing::WithParamInterface<ScoreCase> {};

// Fried Rice: goals 40/70/90, earnings 35/55/85, groceries for 10 coins.
TEST_P(ScoreDishTest, TheHighestGoalReachedPaysItsEarningsAndNoneRepaysTheGroceries) {
  const bistro::Dish* friedRice = nullptr;
  for (const bistro::Dish& dish : bistro::Data::AllDishes()) {
    if (dish.name == "Fried Rice") friedRice = &dish;
  }
  // The search leaves the pointer null when the catalogue has no such dish, and ScoreDish needs a
  // real one.
  ASSERT_NE(friedRice, nullptr);
  const DishScore score = bistro::ScoreDish(*friedRice, GetParam().quality);
  EXPECT_EQ(score.percent, GetParam().score.percent);
  EXPECT_EQ(score.stars, GetParam().score.stars);
  EXPECT_EQ(score.reward, GetParam().score.reward);
}

// A goal counts once it is reached: 70 gives two stars and 55 coins, 69 gives one star and 35.
// Below the first goal, 39 gives no star and the 10 coins of the groceries. As a float 0.7 is
// slightly below 0.7, yet its rounded percent still reaches 70.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreDishTest,
                         ::testing::Values(ScoreCase{0.9f, {90, 3, 85}},
                                           ScoreCase{0.7f, {70, 2, 55}},
                                           ScoreCase{0.69f, {69, 1, 35}},
                                           ScoreCase{0.4f, {40, 1, 35}},
                                           ScoreCase{0.39f, {39, 0, 10}}));

struct LitCase {
  const char* what;
  int star;
  int starsEarned;
  // A fraction of the bar, compared with a goal in percent: 0.7001 is past the goal 70.
  float fill;
  bool lastStep;
  bool lit;
};

class StarShowsLitTest : public ::testing::TestWithParam<LitCase> {};

// Star 2 has the goal 70.
TEST_P(StarShowsLitTest, OnlyEarnedStarsLightAndEveryEarnedOneByTheLastStep) {
  const LitCase& c = GetParam();
  EXPECT_EQ(bistro::StarShowsLit(c.star, c.starsEarned, c.fill, 70, c.lastStep), c.lit) << c.what;
}

// Unlike the score, the bar must pass the goal: at exactly 0.7 an earned star is still dark before
// the last step. The last step lights it even at 0.6999, but never one that was not earned.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarShowsLitTest,
    ::testing::Values(
        LitCase{"the fill's overshoot passes an unearned goal", 2, 1, 0.7003f, true, false},
        LitCase{"an earned star before the fill passes its goal", 2, 2, 0.69f, false, false},
        LitCase{"an earned star once the fill passes its goal", 2, 3, 0.7001f, false, true},
        LitCase{"an earned star the fill never passes, at the last step", 2, 2, 0.6999f, true,
                true},
        LitCase{"the fill exactly at the goal", 2, 2, 0.7f, false, false}));

}  // namespace
