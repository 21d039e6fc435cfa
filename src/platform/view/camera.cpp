/*
 * Converts points between screen pixels and world space, and keeps a camera in the run's list from
 * activation to deactivation. Both conversions measure from the middle of the screen, which shows
 * the camera's position, and use one scale for x and y.
 */
#include "platform/view/camera.h"

#include "platform/content/component_type.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<Camera> kCameraType("Camera", [](auto& type) {
  type.Field("viewHeight", &Camera::viewHeight);
});

float CameraView::worldPerPixel() const {
  // The height must not be zero. The default view gives 10 / 1920, about 0.0052 units per pixel.
  return viewHeight / screen.y;
}

Vec3 CameraView::ScreenToWorld(Vec3 point) const {
  const float k = worldPerPixel();
  const Vec2 half = screen * 0.5f;
  return {position.x + (point.x - half.x) * k, position.y + (point.y - half.y) * k,
          position.z + point.z};
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
  const float k = worldPerPixel();
  const Vec2 half = screen * 0.5f;
  return {(world.x - position.x) / k + half.x, (world.y - position.y) / k + half.y,
          world.z - position.z};
}

void Camera::OnActivated() {
  GameRun::Current().cameras().Add(*this);
}

void Camera::OnDeactivated() {
  GameRun::Current().cameras().Remove(*this);
}

}  // namespace platform
