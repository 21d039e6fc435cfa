/*
 * Mirrors the listed controls once, at start, when the left-handed setting is on.
 */
#include "settings/left_handed_layout.h"

#include "platform/content/component_type.h"
#include "platform/layout/layout_rect.h"
#include "settings/play_settings.h"

namespace bistro {

const platform::ComponentType<LeftHandedLayout> kLeftHandedLayoutType(
    "LeftHandedLayout", [](auto& type) { type.Field("controls", &LeftHandedLayout::controls); });

void MirrorHorizontally(platform::ScreenObject& object) {
  platform::LayoutRect* rect = platform::LayoutRect::Of(object);
  if (!rect) return;
  const platform::Vec2 lowerLeft = rect->lowerLeftAnchor();
  const platform::Vec2 upperRight = rect->upperRightAnchor();
  // Each new edge comes from the opposite old one, which keeps left below right: anchors 0.1 to
  // 0.3 become 0.7 to 0.9.
  rect->SetAnchors({1 - upperRight.x, lowerLeft.y}, {1 - lowerLeft.x, upperRight.y});
  const platform::Vec2 pivot = rect->pivot();
  rect->SetPivot({1 - pivot.x, pivot.y});
  platform::Vec3 position = rect->anchoredPosition();
  // The offset changes sign, 40 becoming -40, as the anchors now measure from the other side.
  position.x = -position.x;
  rect->SetAnchoredPosition(position);
}

void LeftHandedLayout::OnStart() {
  if (!play_settings::IsOn(PlaySetting::LeftHanded)) return;
  for (const auto& control : controls) {
    // Empty references are skipped.
    if (control) MirrorHorizontally(*control);
  }
}

}  // namespace bistro
