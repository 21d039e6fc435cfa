/*
 * Turns a cooking's final quality into a percentage, stars and coins, and decides when the quality
 * bar lights each star.
 */
#include "cooking/end_screen_score.h"

#include "platform/device/rounding.h"

namespace bistro {

int QualityPercent(float finalQuality) {
  return platform::RoundHalfToEven(finalQuality * 100.0f);
}

DishScore ScoreDish(const Dish& dish, float finalQuality) {
  // The goals are compared with the rounded percentage, so a quality of 0.796 counts as 80 and
  // reaches a goal of 80.
  const int percent = QualityPercent(finalQuality);
  const StarGoals& goals = dish.goals;
  if (percent >= goals.goal3Star) return {percent, 3, dish.earnings3Star};
  if (percent >= goals.goal2Star) return {percent, 2, dish.earnings2Star};
  if (percent >= goals.goal1Star) return {percent, 1, dish.earnings1Star};
  return {percent, 0, dish.Cost()};
}

bool StarShowsLit(int star, int starsEarned, float fill, int goal, bool lastStep) {
  if (star > starsEarned) return false;
  // The comparison is strict: with a goal of 50, a fill of exactly 0.5 leaves the star dark until
  // the last step.
  return lastStep || fill > static_cast<float>(goal) / 100;
}

int GoalOfStar(const StarGoals& goals, int star) {
  switch (star) {
    case 1:
      return goals.goal1Star;
    case 2:
      return goals.goal2Star;
    default:
      return goals.goal3Star;
  }
}

}  // namespace bistro
