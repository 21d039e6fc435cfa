/*
 * Holds what layout groups share: being watched by the layout pass, collecting the children that
 * take part, and the area left inside the padding. Arrange takes the same fit and place steps as
 * the pass, for this group alone.
 */
#include "platform/layout/layout_group.h"

#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace platform {

LayoutGroup* LayoutGroup::Of(const ScreenObject& object) {
  return static_cast<LayoutGroup*>(object.frameComponent(FrameRole::LayoutGroup));
}

LayoutSettings LayoutGroup::layoutSettings() const {
  // Derived groups write their own values from entry 6 on, so adding a value here means moving
  // theirs.
  return {padding.left,
          padding.right,
          padding.top,
          padding.bottom,
          static_cast<float>(alignment),
          fitContentSize ? 1.0f : 0.0f};
}

void LayoutGroup::OnCreate() {
  GameRun::Current().layout().Watch(*this);
}

void LayoutGroup::Arrange() {
  // Fitting comes first because placing reads the rectangle it resizes.
  if (fitContentSize) FitToChildren();
  PlaceChildren();
}

std::vector<LayoutRect*> LayoutGroup::LaidOutChildren() const {
  std::vector<LayoutRect*> children;
  const ScreenObject& self = object();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    const ScreenObject& child = self.child(i);
    if (!child.activeFlag()) continue;
    if (LayoutRect* rect = LayoutRect::Of(child)) children.push_back(rect);
  }
  return children;
}

Rect LayoutGroup::InnerRect() const {
  const LayoutRect* own = LayoutRect::Of(object());
  if (!own) return {};
  Rect r = own->rect();
  r.x += padding.left;
  r.y += padding.bottom;
  r.width -= padding.left + padding.right;
  r.height -= padding.top + padding.bottom;
  return r;
}

}  // namespace platform
