#include "minigames/slice/slice_swipe.h"

#include <cmath>

namespace bistro {

namespace {

/// How near the line's level a forgiven swipe starts, and how far along the axis it runs.
constexpr float kLevelTolerance = 0.2f;
constexpr float kLeastRun = 0.5f;

float Distance3(platform::Vec3 a, platform::Vec3 b) {
  const platform::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

float Distance2(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

/// A swipe that starts on the line's level at its start end and runs along its axis: for an
/// unrotated line level is y and the axis x, for a rotated one the other way round.
bool RunsAlongTheLine(const SwipeAcross& swipe) {
  if (swipe.rotated) {
    return std::fabs(swipe.press.x - swipe.lineStart.x) < kLevelTolerance &&
           std::fabs(swipe.press.y - swipe.release.y) > kLeastRun;
  }
  return std::fabs(swipe.press.y - swipe.lineStart.y) < kLevelTolerance &&
         std::fabs(swipe.press.x - swipe.release.x) > kLeastRun;
}

}  // namespace

int StartPointIndex(platform::Vec3 press, platform::Vec3 point1, platform::Vec3 point2) {
  return Distance3(press, point1) > Distance3(press, point2) ? 2 : 1;
}

bool IsRotated(float zDegrees) {
  return static_cast<int>(zDegrees) != 0;
}

float SwipeError(const SwipeAcross& swipe, float threshold) {
  const float error =
      Distance2(swipe.press, swipe.lineStart) + Distance2(swipe.release, swipe.lineEnd);
  if (error > threshold && RunsAlongTheLine(swipe)) return kSwipeLeniency;
  return error;
}

}  // namespace bistro
