#pragma once

#include "cooking/quality.h"

namespace bistro {

// The two ways the mini-games grade a step. Both give a grade on the scale, never beyond it.

/// Grades the distance between the player's result and the goal with QualityManager's
/// tolerances as they are now: the first tolerance the distance does not exceed gives the grade
/// (Perfect, Great, Good, OK), and a distance beyond them all is Failed.
Quality GradeByTolerance(float distance);

/// Grades by the share of the time left, ⌈timeLeft / timeLimit × 5⌉ in single precision: more
/// than 80 % left is Perfect, more than 60 % Great, and so on down to Failed at 20 % or less.
/// No time left is Failed; more than the limit (a tutorial handed time back) is Perfect.
Quality GradeByTime(float timeLeft, float timeLimit);

}  // namespace bistro
