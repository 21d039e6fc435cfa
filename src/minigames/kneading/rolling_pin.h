#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/ui/pointer_handlers.h"

namespace bistro {

/// Lets the player rub the dough with `pin`, on the area the finger kneads in: while one finger
/// presses the area the pin lies under it and follows it, and its trigger (moving, through the
/// pin's TriggerBody) touches what it crosses. When the finger lifts, or the app pauses, and
/// while the kneading tutorial shows, the pin goes back to where it rests and touches nothing.
/// The area needs a graphic that catches touches; a second finger is ignored.
class RollingPin : public platform::ComponentOf<RollingPin>,
                   public platform::PressHandler,
                   public platform::DragHandler {
 public:
  /// How far the pin leans per pixel the finger moves sideways in one step, and at most.
  static constexpr float kTiltPerPixel = 1.5f;
  static constexpr float kMostTilt = 12;

  platform::Ref<platform::ScreenObject> pin;

  /// A finger is rubbing with the pin now.
  bool rubbing() const { return finger_.has_value(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPointerPress(const platform::PointerEvent& event) override;
  void OnPointerRelease(const platform::PointerEvent& event) override;
  void OnDragMove(const platform::PointerEvent& event) override;

 private:
  void MoveTo(platform::Vec2 screen);
  void Tilt(float sideways);
  void Lift();
  void SetTouching(bool touching);

  std::optional<int> finger_;
  /// Where the pin rests, read as the first finger lands, once the layout has placed it.
  std::optional<platform::Vec3> rest_;
};

}  // namespace bistro
