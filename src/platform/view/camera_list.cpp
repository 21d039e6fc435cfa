/*
 * Keeps the run's cameras in the order they were added and reads the main view from the first
 * usable one.
 */
#include "platform/view/camera_list.h"

#include "platform/core/screen_object.h"
#include "platform/view/screen.h"

namespace platform {

CameraView CameraList::Main() const {
  for (const Ref<Camera>& camera : cameras_) {
    if (camera && camera->IsActiveAndEnabled()) {
      return {camera->object().transform().position(), camera->viewHeight, screen_.size()};
    }
  }
  CameraView standing;
  standing.screen = screen_.size();
  return standing;
}

void CameraList::Add(Camera& camera) {
  cameras_.emplace_back(camera);
}

void CameraList::Remove(const Camera& camera) {
  // Empty references are dropped along with the camera, so destroyed cameras do not pile up.
  std::erase_if(cameras_, [&camera](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

}  // namespace platform
