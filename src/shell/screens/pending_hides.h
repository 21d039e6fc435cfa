#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The popup hides a component has under way, so that reopening a popup can cancel its hide.
/// A copy starts with none: the routines belong to the component that started them.
class PendingHides {
 public:
  PendingHides() = default;
  PendingHides(const PendingHides&) {}
  PendingHides& operator=(const PendingHides&) { return *this; }

  /// Records `hide`, a routine of `owner` that will deactivate `popUp`.
  void Add(platform::Component& owner, platform::ScreenObject& popUp, platform::RoutineId hide);
  /// Stops every hide of `popUp` that `owner` still runs.
  void Cancel(platform::Component& owner, const platform::ScreenObject& popUp);

 private:
  struct Hide {
    platform::Ref<platform::ScreenObject> popUp;
    platform::RoutineId routine = 0;
  };

  std::vector<Hide> hides_;
};

}  // namespace bistro
