#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/view/camera.h"

namespace platform {

class Screen;

/// The enabled cameras of a run, in the order they were enabled; the run owns the list
/// (GameRun::cameras()). The main camera is the first enabled one.
class CameraList {
 public:
  explicit CameraList(const Screen& screen) : screen_(screen) {}

  /// The main camera's view on the run's screen, read now; without any camera, the default
  /// view at (0, 0, −10) that shows 10 world units from bottom to top.
  CameraView Main() const;

  /// Camera use, as it is enabled and disabled.
  void Add(Camera& camera);
  void Remove(const Camera& camera);

 private:
  const Screen& screen_;
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace platform
