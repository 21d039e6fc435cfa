#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

/// What an orthographic camera shows on a screen: its position, the world height from the
/// bottom of the screen to the top, and the screen's size in pixels. The camera looks along +z
/// and never rotates. Screen points are pixels (origin bottom left, y up) with z the distance in
/// front of the camera.
struct CameraView {
  Vec3 position{0, 0, -10};
  float viewHeight = 10;
  Vec2 screen{1080, 1920};

  /// World units per screen pixel.
  float worldPerPixel() const;
  /// A screen point (pixels, z = depth in front of the camera) in world space.
  Vec3 ScreenToWorld(Vec3 point) const;
  /// A world point in screen pixels, z = its depth in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;

  bool operator==(const CameraView&) const = default;
};

/// An orthographic camera on a screen object; its object's world position is the view's
/// position. The run's CameraList knows the enabled ones and which is the main camera.
class Camera : public ComponentOf<Camera> {
 public:
  /// World units shown from the bottom of the screen to the top.
  float viewHeight = 10;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace platform
