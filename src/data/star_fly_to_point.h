#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Flies its object (a star picture, a coin of a coin flight) to an end point in twenty quick
/// steps.
class StarFlyToPoint : public platform::ComponentOf<StarFlyToPoint> {
 public:
  /// Where the star flies to; its position is read at every step, so it may move meanwhile.
  platform::Ref<platform::ScreenObject> endPoint;
  /// The star's world position when the latest flight started.
  platform::Vec3 startPoint;

  /// Starts a flight from where the star stands now; flights already running go on beside it,
  /// all of them toward the same end point.
  void Fly();

 private:
  platform::Routine flyToPoint();
};

}  // namespace bistro
