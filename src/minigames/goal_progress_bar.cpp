/*
 * Runs an arrow between two borders, once or back and forth, and reports where it stands as a
 * fraction of the pass. `timePassed` is the single source of position: `OnUpdate` raises or lowers
 * it, `PlaceArrow` maps it onto the borders and `Stop` returns it divided by `limitTime`. The zone
 * helpers place and widen the goal on the same strip.
 */
#include "minigames/goal_progress_bar.h"

#include <algorithm>

#include "platform/content/component_type.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace bistro {

const platform::ComponentType<GoalProgressBar> kGoalProgressBarType(
    "GoalProgressBar", [](auto& type) {
      type.Field("arrow", &GoalProgressBar::arrow)
          .Field("leftBorder", &GoalProgressBar::leftBorder)
          .Field("rightBorder", &GoalProgressBar::rightBorder)
          .Field("zone", &GoalProgressBar::zone)
          .Field("twoway", &GoalProgressBar::twoway);
    });

namespace {

// The end of a two-way pass back: at or below this fraction the arrow turns to ascend.
constexpr float kTurnBackAt = 0.01f;

}  // namespace

// `time` becomes the divisor of every fraction, so it must not be zero.
void GoalProgressBar::StartArrowBarMoving(float time) {
  limitTime = time;
  timePassed = 0;
  started = true;
  travellingRight = true;
}

float GoalProgressBar::Stop() {
  started = false;
  return timePassed / limitTime;
}

// Positive means the arrow has gone beyond the goal in its direction of travel: 0.7 against a goal
// of 0.5 gives 0.2 going right and -0.2 going left.
float GoalProgressBar::PastGoal(float fraction, float goal) {
  return travellingRight ? fraction - goal : goal - fraction;
}

void GoalProgressBar::SetGoalValue(float goal) {
  if (!zone) return;
  platform::LayoutRect* rect = platform::LayoutRect::Of(*zone);
  platform::ScreenObject* strip = zone->parent() ? zone->parent()->parent() : nullptr;
  platform::LayoutRect* stripRect = strip ? platform::LayoutRect::Of(*strip) : nullptr;
  if (!rect || !stripRect) return;
  const float width = stripRect->size().x;
  platform::Vec3 position = rect->anchoredPosition();
  // The offset counts from the strip's middle: width 400 and goal 0.75 give 100, goal 0.5 gives 0.
  position.x = width * goal - width * 0.5f;
  rect->SetAnchoredPosition(position);
}

// A band stretched across the zone widens with it; one of its own width widens by itself.
void GoalProgressBar::WidenZone(float factor) {
  if (!zone) return;
  const auto widen = [factor](platform::ScreenObject& object) {
    platform::LayoutRect* rect = platform::LayoutRect::Of(object);
    // Differing x anchors mean the width follows the parent, so scaling it here too would widen
    // the band twice.
    if (!rect || rect->lowerLeftAnchor().x != rect->upperRightAnchor().x) return;
    const platform::Vec2 size = rect->sizeBeyondAnchors();
    rect->SetSizeBeyondAnchors({size.x * factor, size.y});
  };
  widen(*zone);
  for (std::size_t i = 0; i < zone->childCount(); ++i) widen(zone->child(i));
}

void GoalProgressBar::OnUpdate() {
  if (!started) return;
  const float step = platform::GameRun::Current().clock().frameStep();
  // A one-way bar always travels right; `ascend` matters only for two-way bars.
  travellingRight = !twoway || ascend;
  if (travellingRight) {
    timePassed = timePassed + step;
  } else {
    timePassed = timePassed - step;
  }
  PlaceArrow();
  if (!twoway) {
    if (timePassed > limitTime) {
      timeOut->Invoke();
      // Clearing `started` makes later frames return early, so `timeOut` is raised once per pass.
      Stop();
    }
  } else if (ascend) {
    if (timePassed > limitTime) ascend = false;
  } else if (timePassed <= kTurnBackAt) {
    ascend = true;
  }
}

void GoalProgressBar::PlaceArrow() {
  a = timePassed / limitTime;
  if (!arrow || !leftBorder || !rightBorder) return;
  // `timePassed` can overshoot `limitTime` by part of a frame; the clamp keeps the arrow between
  // the borders while `a` keeps the raw fraction.
  const float t = std::clamp(a, 0.0f, 1.0f);
  const platform::Vec3 from = leftBorder->transform().position();
  const platform::Vec3 to = rightBorder->transform().position();
  arrow->transform().SetPosition(from * (1 - t) + to * t);
}

}  // namespace bistro
