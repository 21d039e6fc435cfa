#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// While its object shows, the objects it covers are hidden, so what shows stands in for them
/// instead of over them: a popup's header for the scene's title, a grade for the instruction it
/// lies on. On a popup (an object with a Menu) that is while the popup is open: they show again
/// as it starts to close. They show again too when the object is switched off; one that was
/// already hidden stays so.
class CoversWhileShown : public platform::ComponentOf<CoversWhileShown> {
 public:
  std::vector<platform::Ref<platform::ScreenObject>> covered;

 protected:
  void OnUpdate() override;
  void OnDeactivated() override { Cover(false); }

 private:
  void Cover(bool cover);

  /// The objects hidden by this popup, to show again.
  std::vector<platform::Ref<platform::ScreenObject>> hidden_;
  bool covering_ = false;
};

}  // namespace bistro
