#include "campaign/model_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/input/pointer_input.h"
#include "platform/view/screen.h"

namespace bistro {

using platform::PointerInput;
using platform::Vec2;

ModelPlayer::ModelPlayer(GameSession& session, std::optional<std::uint32_t> jitterSeed)
    : session_(session) {
  if (jitterSeed) jitter_.emplace(*jitterSeed);
}

double ModelPlayer::now() const {
  return session_.engine().clock().time();
}

void ModelPlayer::Frame() {
  session_.RunFrame(kFrameStep);
}

void ModelPlayer::Wait(double seconds) {
  WaitUntil(now() + seconds);
}

// The first frame at or after the time; a hair early counts, so steps of a frame add up.
void ModelPlayer::WaitUntil(double time) {
  while (now() + 1e-6 < time) Frame();
}

bool ModelPlayer::WaitFor(const std::function<bool()>& seen, double timeout) {
  const double until = now() + timeout;
  while (!seen()) {
    if (now() >= until) return false;
    Frame();
  }
  return true;
}

Vec2 ModelPlayer::Aim(Vec2 point) {
  if (!jitter_) return point;
  // Uniform over the disc of the aiming error.
  std::uniform_real_distribution<double> unit(0, 1);
  const double radius =
      kAimFraction * session_.engine().screen().width() * std::sqrt(unit(*jitter_));
  const double angle = 2 * std::numbers::pi * unit(*jitter_);
  return {point.x + static_cast<float>(radius * std::cos(angle)),
          point.y + static_cast<float>(radius * std::sin(angle))};
}

double ModelPlayer::MomentMiss() {
  if (!jitter_) return 0;
  return std::uniform_real_distribution<double>(-kMomentJitter, kMomentJitter)(*jitter_);
}

void ModelPlayer::Down(Vec2 point) {
  WaitUntil(upAt_ + kBetweenStrokes);
  finger_ = Aim(point);
  session_.engine().input().PointerDown(kFinger, finger_);
  down_ = true;
  downAt_ = now();
}

void ModelPlayer::MoveTo(Vec2 point) {
  WaitUntil(downAt_ + kDownBeforeMove);
  const Vec2 to = Aim(point);
  const Vec2 from = finger_;
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double speed = kHeightsPerSecond * session_.engine().screen().height();
  const double start = now();
  for (double done = 0; done < 1;) {
    Frame();
    done = length <= 0 ? 1 : std::min(1.0, (now() - start) * speed / length);
    finger_ = from + (to - from) * static_cast<float>(done);
    session_.engine().input().PointerMove(kFinger, finger_);
  }
}

void ModelPlayer::Up() {
  Frame();  // the last move reaches the game before the finger lifts
  Lift();
}

// The lift reaches the game in the next frame, which is played, so what it does shows.
void ModelPlayer::Lift() {
  session_.engine().input().PointerUp(kFinger, finger_);
  down_ = false;
  upAt_ = now();
  Frame();
}

void ModelPlayer::Tap(Vec2 point) {
  Down(point);
  LiftAfterTap();
}

void ModelPlayer::Swipe(Vec2 from, Vec2 to) {
  Down(from);
  MoveTo(to);
  Up();
}

// A pointer event fed after a frame is handled at the start of the next one, against what that
// frame showed: so the finger goes down after the frame whose time is nearest the moment.
// The player keeps to the moment it expects: a prediction that jumps to a later pass (the
// moment went by between two looks, or the jitter puts it after the pass) does not move it.
void ModelPlayer::WaitForMoment(const std::function<double()>& moment, double miss) {
  const double giveUp = now() + kLongestWatch;
  double expected = std::numeric_limits<double>::infinity();
  while (now() < giveUp) {
    const double when = moment() + miss;
    if (when <= expected + kFrameStep || expected == std::numeric_limits<double>::infinity()) {
      expected = when;
    }
    if (now() + kFrameStep / 2 >= expected) return;
    Frame();
  }
}

void ModelPlayer::DownOnMoment(Vec2 point, const std::function<double()>& moment) {
  WaitUntil(upAt_ + kBetweenStrokes);
  WaitForMoment(moment, MomentMiss());
  Down(point);
}

void ModelPlayer::UpOnMoment(const std::function<double()>& moment) {
  WaitForMoment(moment, MomentMiss());
  Lift();
}

void ModelPlayer::TapOnMoment(Vec2 point, const std::function<double()>& moment) {
  DownOnMoment(point, moment);
  LiftAfterTap();
}

void ModelPlayer::LiftAfterTap() {
  WaitUntil(downAt_ + kTapDown);
  Lift();
}

}  // namespace bistro
