#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

/// What an orthographic camera shows: its position and the world height from the bottom of the
/// screen to the top. The camera looks along +z and never rotates. Screen points are pixels
/// (origin bottom left, y up) with z the distance in front of the camera.
struct CameraView {
  Vec3 position{0, 0, -10};
  float viewHeight = 10;

  /// World units per screen pixel at the current screen size.
  float worldPerPixel() const;
  /// A screen point (pixels, z = depth in front of the camera) in world space.
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// A world point in screen pixels, z = its depth in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
};

/// An orthographic camera on a screen object; its object's world position is the view's
/// position. The main camera is the first enabled one; without any, Main() gives the default
/// view at (0, 0, −10) that shows 10 world units from bottom to top.
class Camera : public ComponentOf<Camera> {
 public:
  /// World units shown from the bottom of the screen to the top.
  float viewHeight = 10;

  CameraView view() const;
  /// The main camera's view, read now; safe to call at any time in a run.
  static CameraView Main();

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace platform
