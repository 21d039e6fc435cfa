/*
 * Turns a knob around a circle and measures its angular distance from a goal zone each frame while
 * it runs. The static calls only change shared run state; `OnUpdate` then applies a waiting zone
 * angle, turns the knob and measures, in that order, so the distance always refers to the current
 * zone.
 */
#include "minigames/goal_circle.h"

#include <cmath>
#include <string>

#include "minigames/assist.h"
#include "platform/content/component_type.h"
#include "platform/device/random_source.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "platform/ui/image.h"

namespace bistro {

const platform::ComponentType<GoalCircle> kGoalCircleType("GoalCircle", [](auto& type) {
  type.Field("zone", &GoalCircle::zone)
      .Field("knob", &GoalCircle::knob)
      .Field("wideZone", &GoalCircle::wideZone);
});

namespace {

constexpr float kStartTurnSeconds = 2;
constexpr float kFullTurn = 360;

}  // namespace

void GoalCircle::StartMoving(float time, int directio) {
  started = true;
  limitTime = time;
  direction = directio;
}

void GoalCircle::SetZoneAtRandomPos() {
  rot = platform::Vec3{0, 0, platform::GameRun::Current().random().Range(0.0f, kFullTurn)};
  changeZone = true;
}

float GoalCircle::StopMoving() {
  // `difference` is left untouched, so the result is the last measured distance, not a new
  // measurement.
  started = false;
  return difference;
}

float GoalCircle::ChangeDirection() {
  direction = direction == 0 ? -1 : 0;
  return difference;
}

// `fmod` keeps the sign of its input, hence the correction: 370 gives 10, and -30 gives 330.
float GoalCircle::Wrapped(float degrees) {
  const float wrapped = std::fmod(degrees, kFullTurn);
  return wrapped < 0 ? wrapped + kFullTurn : wrapped;
}

void GoalCircle::OnStart() {
  const AssistFactors& assist = CurrentAssist();
  // The unassisted 2 seconds become about 2.67 at an assist speed of 0.75.
  StartMoving(assist.PassSeconds(kStartTurnSeconds), 0);
  SetZoneAtRandomPos();
  if (assist.zoneWidth != kUnassisted.zoneWidth) ShowWideZone();
}

void GoalCircle::ShowWideZone() const {
  platform::Image* picture = zone ? zone->Find<platform::Image>() : nullptr;
  if (picture && !wideZone.empty()) picture->sprite = wideZone.path;
}

void GoalCircle::OnUpdate() {
  if (changeZone && zone) {
    zone->transform().SetLocalRotationDegrees(rot);
    changeZone = false;
  }
  if (!knob) return;
  const platform::Vec3 angles = knob->transform().localRotationDegrees();
  pos = platform::Vec3{Wrapped(angles.x), Wrapped(angles.y), Wrapped(angles.z)};
  if (!started) return;
  // At 2 seconds per turn, a frame of 0.02 seconds turns the knob 3.6 degrees. `limitTime` is the
  // divisor and must not be zero.
  const float turn = platform::GameRun::Current().clock().frameStep() * kFullTurn / limitTime;
  platform::Vec3 turned = pos;
  turned.z += direction == 0 ? -turn : turn;
  pos = turned;
  knob->transform().SetLocalRotationDegrees(turned);
  Measure();
}

void GoalCircle::Measure() {
  knobdegrees = Wrapped(knob->transform().localRotationDegrees().z);
  zonedefrees = zone ? Wrapped(zone->transform().localRotationDegrees().z) : 0;
  float apart = std::fabs(knobdegrees - zonedefrees);
  // Knob at 10 and zone at 350 are 340 apart by subtraction, but 20 the shorter way.
  if (apart > kFullTurn / 2) apart = kFullTurn - apart;
  difference = apart;
  // The knob's angle runs ahead of the zone's, the shorter way round, in its sense of turning.
  const float ahead = Wrapped(knobdegrees - zonedefrees + kFullTurn / 2) - kFullTurn / 2;
  // For the same 10 and 350, `ahead` is +20: past the zone when the angle increases, not yet there
  // when it decreases.
  knobPastZone = direction == 0 ? ahead < 0 : ahead > 0;
  platform::DebugLog::Info("DIFF " + std::to_string(difference.get()));
}

}  // namespace bistro
