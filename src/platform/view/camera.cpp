/*
 * Keeps a run-wide list of activated cameras and converts points between screen pixels and world
 * units for an orthographic view. Activation appends a camera and deactivation removes it, so list
 * order decides which one is main. Main() hands out a plain value copied from the first usable
 * entry; it does not follow later camera moves, so callers should fetch it again when they need a
 * current view.
 */
#include "platform/view/camera.h"

#include <algorithm>
#include <vector>

#include "platform/content/component_type.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"
#include "platform/view/screen.h"

namespace platform {

const ComponentType<Camera> kCameraType("Camera", [](auto& type) {
  type.Field("viewHeight", &Camera::viewHeight);
});
namespace {

/// Enabled cameras, in the order they were enabled.
RunStatic<std::vector<Ref<Camera>>> cameras{};

}  // namespace

float CameraView::worldPerPixel() const {
  return viewHeight / static_cast<float>(Screen::height());
}

// With viewHeight 10 on a 1080 × 1920 screen, k is 10 / 1920, so pixel (540, 1920) lands 5 units
// straight above the camera's position.
Vec3 CameraView::ScreenToWorld(Vec3 screen) const {
  const float k = worldPerPixel();
  const Vec2 half = Screen::size() * 0.5f;
  return {position.x + (screen.x - half.x) * k, position.y + (screen.y - half.y) * k,
          position.z + screen.z};
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
  const float k = worldPerPixel();
  const Vec2 half = Screen::size() * 0.5f;
  return {(world.x - position.x) / k + half.x, (world.y - position.y) / k + half.y,
          world.z - position.z};
}

CameraView Camera::view() const {
  return {object().transform().position(), viewHeight};
}

CameraView Camera::Main() {
  for (const Ref<Camera>& camera : cameras.get()) {
    if (camera && camera->IsActiveAndEnabled()) return camera->view();
  }
  return {};
}

void Camera::OnActivated() {
  cameras.get().emplace_back(this);
}

void Camera::OnDeactivated() {
  // Empty references are swept out in the same pass, so they do not pile up in the list.
  std::erase_if(cameras.get(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

}  // namespace platform
