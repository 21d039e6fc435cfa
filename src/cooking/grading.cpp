#include "cooking/grading.h"

#include <cmath>

#include "cooking/quality_manager.h"

namespace bistro {

Quality GradeByTolerance(float distance) {
  if (distance <= QualityManager::PerfectTolerance) return Quality::Perfect;
  if (distance <= QualityManager::GreatTolerance) return Quality::Great;
  if (distance <= QualityManager::GoodTolerance) return Quality::Good;
  if (distance <= QualityManager::OKTolerance) return Quality::OK;
  return Quality::Failed;
}

Quality GradeByTime(float timeLeft, float timeLimit) {
  const float grade = std::ceil(timeLeft / timeLimit * 5.0f);
  // Also catches a phase without a time limit, whose share is not a number.
  if (!(grade > 1.0f)) return Quality::Failed;
  if (grade >= 5.0f) return Quality::Perfect;
  return static_cast<Quality>(static_cast<int>(grade));
}

}  // namespace bistro
