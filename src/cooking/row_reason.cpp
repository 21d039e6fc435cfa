/*
 * Shows a row's reason on press and hides it after a delay on release. Both go through Show, which
 * moves the name by equal steps up and down, while the press count tells a delayed hide whether it
 * is still wanted.
 */
#include "cooking/row_reason.h"

#include "common/timer.h"
#include "cooking/end_screen_contract.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/text.h"

namespace bistro {

namespace contract = end_screen_contract;

const platform::ComponentType<RowReason> kRowReasonType("RowReason", [](auto& type) {
  type.RequiresPath(std::string(contract::kRowName))
      .RequiresPath(std::string(contract::kRowReason));
});

void RowReason::OnPointerPress(const platform::PointerEvent&) {
  ++presses_;
  Show(true);
}

void RowReason::OnPointerRelease(const platform::PointerEvent&) {
  const unsigned press = presses_;
  Timer::Schedule(this, kLingerSeconds, [this, press] {
    // A newer press has changed the count, so the timer of an earlier release leaves the reason
    // showing.
    if (press == presses_) Show(false);
  });
}

void RowReason::Show(bool show) {
  platform::ScreenObject* reason = object().Find(contract::kRowReason);
  const auto* text = reason ? reason->Find<platform::Text>() : nullptr;
  if (show && (!text || text->text.empty())) return;
  // A second press while the reason shows stops here; otherwise the name would rise by another 22
  // units.
  if (show == showing_) return;
  showing_ = show;
  if (reason) reason->SetActiveFlag(show);
  platform::ScreenObject* name = object().Find(contract::kRowName);
  if (platform::LayoutRect* rect = name ? platform::LayoutRect::Of(*name) : nullptr) {
    platform::Vec3 at = rect->anchoredPosition();
    at.y += show ? kNameLift : -kNameLift;
    rect->SetAnchoredPosition(at);
  }
}

}  // namespace bistro
