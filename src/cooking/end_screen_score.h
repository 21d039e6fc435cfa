#pragma once

#include "data/dish.h"

namespace bistro {

/// What a finished cooking earns: the final quality in percent, the stars and the coins.
struct DishScore {
  int percent = 0;
  int stars = 0;
  int reward = 0;
};

/// The final quality `finalQuality` (0..1) in percent, rounded to the nearest whole number with
/// halves to the even one (62.5 → 62, 63.5 → 64).
int QualityPercent(float finalQuality);

/// The stars and coins of the dish at that quality: the highest goal the percentage reaches
/// and its earnings, or no star and the groceries' cost paid back below the first goal.
DishScore ScoreDish(const Dish& dish, float finalQuality);

/// Whether the bar shows star `star` (1 to 3) lit at fill `fill`: only a star the dish earned,
/// once the fill has passed its goal, and on the last step of the fill in any case, so every
/// earned star ends lit.
bool StarShowsLit(int star, int starsEarned, float fill, int goal, bool lastStep);

/// The goal of star 1, 2 or 3.
int GoalOfStar(const StarGoals& goals, int star);

}  // namespace bistro
