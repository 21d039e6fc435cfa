/*
 * Turns the pointer events of one finger into movement of the pin. A press claims the finger and
 * puts the pin under it, drags with the same pointer id move and tilt it, and a release or a
 * tutorial that appears ends in Lift. While finger_ is empty, drags and releases change nothing.
 */
#include "minigames/kneading/rolling_pin.h"

#include <algorithm>

#include "minigames/tutorials/tutorials.h"
#include "platform/content/component_type.h"
#include "platform/physics/trigger_body.h"
#include "platform/run/game_run.h"

namespace bistro {

const platform::ComponentType<RollingPin> kRollingPinType("RollingPin", [](auto& type) {
  type.Field("pin", &RollingPin::pin);
});

void RollingPin::OnStart() {
  if (pin) SetTouching(false);
}

void RollingPin::OnUpdate() {
  // A popup opened over a finger already down: the dough waits behind it untouched.
  if (rubbing() && TutorialKneadingTheDough::Showing()) Lift();
}

void RollingPin::OnPointerPress(const platform::PointerEvent& event) {
  if (!pin || rubbing() || TutorialKneadingTheDough::Showing()) return;
  finger_ = event.pointerId;
  // Must run before MoveTo, or the pin would later return to the finger's first position instead.
  if (!rest_) rest_ = pin->transform().position();
  MoveTo(event.position);
  SetTouching(true);
}

void RollingPin::OnDragMove(const platform::PointerEvent& event) {
  if (finger_ != event.pointerId) return;
  MoveTo(event.position);
  Tilt(event.delta.x);
}

void RollingPin::OnPointerRelease(const platform::PointerEvent& event) {
  if (finger_ == event.pointerId) Lift();
}

void RollingPin::MoveTo(platform::Vec2 screen) {
  platform::Vec3 at =
      platform::GameRun::Current().cameras().Main().ScreenToWorld({screen.x, screen.y, 0});
  // The screen point carries no depth, so the pin keeps its own.
  at.z = pin->transform().position().z;
  pin->transform().SetPosition(at);
}

// The pin leans into the stroke, a little more the faster the finger moves sideways.
void RollingPin::Tilt(float sideways) {
  // Moving 4 pixels right gives -6 degrees; from 8 pixels on the lean stays at 12.
  const float degrees = std::clamp(-sideways * kTiltPerPixel, -kMostTilt, kMostTilt);
  pin->transform().SetLocalRotationDegrees({0, 0, degrees});
}

void RollingPin::Lift() {
  // Cleared before the early return, so rubbing ends even without a pin.
  finger_.reset();
  if (!pin || !rest_) return;
  pin->transform().SetPosition(*rest_);
  pin->transform().SetLocalRotationDegrees({0, 0, 0});
  SetTouching(false);
}

void RollingPin::SetTouching(bool touching) {
  if (auto* body = pin->Find<platform::TriggerBody>()) body->simulated = touching;
}

}  // namespace bistro
