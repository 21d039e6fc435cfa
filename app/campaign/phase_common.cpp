/*
 * Helpers that the phase players share: they read the grade toast, dismiss a first visit's
 * tutorial and predict when a moving arrow meets its zone. Grades run from 1 to 5, with 0 for
 * none. GoalBarWatch remembers its previous look, so it needs looks at two different times before
 * it can predict.
 */
#include "campaign/phase_common.h"

#include <array>
#include <cmath>
#include <limits>

namespace bistro {
namespace {

// The order is the grade: ShownGrade returns the index plus one, so "Good" at index 2 is 3.
constexpr std::array<const char*, 5> kGradeNames = {"Failed", "OK", "Good", "Great", "Perfect"};

}  // namespace

int ShownGrade(const ScreenReading& eyes) {
  for (std::size_t i = 0; i < kGradeNames.size(); ++i) {
    if (eyes.Shown(std::string("Canvas/Toast/ToastBg/") + kGradeNames[i])) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

int AwaitGrade(ScreenReading& eyes) {
  int grade = 0;
  eyes.player().WaitFor([&] { return (grade = ShownGrade(eyes)) != 0; }, ScreenReading::kPatience);
  return grade;
}

void CloseTutorial(ScreenReading& eyes, const std::string& popUp) {
  const std::string holder = "Canvas/" + popUp + "/AnimationHolder";
  if (!TapWhenReady(eyes, holder + "/Body/ButtonExit")) return;
  eyes.AwaitGone(holder);
  eyes.player().Wait(ModelPlayer::kFirstAction);
}

GoalBarWatch::GoalBarWatch(ScreenReading& eyes, std::string bar, bool twoWay)
    : eyes_(eyes), bar_(std::move(bar)), twoWay_(twoWay) {}

double GoalBarWatch::Moment() {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const auto arrow = eyes_.Where(bar_ + "/Arrow");
  const auto zone = eyes_.Where(bar_ + "/Strip/Zone");
  const auto left = eyes_.Where(bar_ + "/LeftBorder");
  const auto right = eyes_.Where(bar_ + "/RightBorder");
  if (!arrow || !zone || !left || !right) return kNever;
  const double now = eyes_.player().now();
  const double x = arrow->x;
  // A negative time marks that no look was taken yet; a second look at the same time is skipped,
  // as it would divide by zero.
  if (lastTime_ >= 0 && now > lastTime_) {
    const double moved = x - lastX_;
    // The highest speed seen is kept, because a look that spans a turn at an end shows less travel
    // than the arrow made.
    speed_ = std::max(speed_, std::abs(moved) / (now - lastTime_));
    if (moved != 0) direction_ = moved > 0 ? 1 : -1;
  }
  lastX_ = x;
  lastTime_ = now;
  if (speed_ <= 0) return kNever;
  const double ahead = (zone->x - x) * direction_;
  if (ahead >= 0 || !twoWay_) return now + ahead / speed_;  // a one-way arrow past it: passed
  // To the end it runs to, and back to the zone.
  const double end = direction_ > 0 ? right->x : left->x;
  // With x 300 moving right at 100 per second, the zone at 200 and the right end at 400, this is
  // (100 + 200) / 100, or 3 seconds from now.
  return now + (std::abs(end - x) + std::abs(end - zone->x)) / speed_;
}

}  // namespace bistro
