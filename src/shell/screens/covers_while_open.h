#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// On a popup with a Menu: while the popup is open, the objects it covers are hidden, so the
/// popup's own header stands in for the scene's title instead of over it. They show again as
/// the popup starts to close (or is switched off); one that was already hidden stays so.
class CoversWhileOpen : public platform::ComponentOf<CoversWhileOpen> {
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
