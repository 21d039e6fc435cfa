/*
 * Turns one measurement into both a grade and its wording: the grading functions choose the grade,
 * and SecondsText prints the figure set into the phrase.
 */
#include "cooking/grade_reason.h"

#include <fmt/format.h>

#include <cmath>

#include "cooking/grading.h"

namespace bistro {

ExplainedGrade GradeArrival(float offset, float passSeconds, const ArrivalWords& words,
                            float zoneWidth) {
  const float distance = std::fabs(offset);
  const Quality quality = GradeByTolerance(distance / zoneWidth);
  if (quality == Quality::Perfect) return {quality, kRightOnTime};
  const std::string seconds = SecondsText(distance * passSeconds, 2);
  return {quality, fmt::format(fmt::runtime(offset < 0 ? words.early : words.late), seconds)};
}

ExplainedGrade GradeTimeLeft(float timeLeft, float timeLimit, std::string_view deed) {
  const Quality quality = GradeByTime(timeLeft, timeLimit);
  // The negated test also catches NaN, which then reads as no time left.
  if (!(timeLeft > 0)) return {quality, kRanOutOfTime};
  return {quality, fmt::format("{} with {} s left", deed, SecondsText(timeLeft, 1))};
}

std::string SecondsText(float seconds, int decimals) {
  long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  long scaled = std::lround(static_cast<double>(seconds) * static_cast<double>(scale));
  int shown = decimals;
  // Number and scale shrink together, so the value holds: 0.30 at two decimals goes from 30/100 to
  // 3/10.
  while (shown > 0 && scaled % 10 == 0) {
    scaled /= 10;
    scale /= 10;
    --shown;
  }
  const std::string whole = std::to_string(scaled / scale);
  if (shown == 0) return whole;
  // Zero-padding keeps the fraction's place: 5 of 100 prints as "0.05", not "0.5".
  return fmt::format("{}.{:0{}}", whole, scaled % scale, shown);
}

}  // namespace bistro
