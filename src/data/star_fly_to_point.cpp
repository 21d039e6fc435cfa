/*
 * Moves the object in a straight line from a routine that Fly starts. Each routine keeps its own
 * progress, but startPoint is shared, so a second Fly also changes the origin of a flight under
 * way.
 */
#include "data/star_fly_to_point.h"

#include <algorithm>

#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<StarFlyToPoint> kStarFlyToPointType("StarFlyToPoint", [](auto& type) {
  type.Field("endPoint", &StarFlyToPoint::endPoint).Operation("Fly", &StarFlyToPoint::Fly);
});

namespace {

constexpr float kFlightStep = 0.05f;
constexpr float kFlightPause = 0.01f;

// Exact at both ends, so the last step puts the star on the end point itself.
platform::Vec3 Lerp(platform::Vec3 from, platform::Vec3 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return from * (1 - t) + to * t;
}

}  // namespace

void StarFlyToPoint::Fly() {
  StartRoutine(flyToPoint());
}

platform::Routine StarFlyToPoint::flyToPoint() {
  startPoint = object().transform().position();
  float a = 0;
  while (true) {
    a += kFlightStep;
    co_await platform::WaitSeconds(kFlightPause);
    // Tested after the wait, since the end point may have gone meanwhile; the star then stays
    // where it is.
    if (!endPoint) co_return;
    object().transform().SetPosition(Lerp(startPoint, endPoint->transform().position(), a));
    if (a >= 1) co_return;
  }
}

}  // namespace bistro
