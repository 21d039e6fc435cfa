/*
 * Sizes an object to the children pinned to its top or bottom edge. Each such child is measured by
 * its pivot, size and anchored position, none of which depends on the object's height, so fitting
 * again gives the same result.
 */
#include "platform/layout/height_fit.h"

#include <algorithm>
#include <optional>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_fields.h"
#include "platform/layout/layout_rect.h"

namespace platform {

const ComponentType<HeightFit> kHeightFitType("HeightFit", [](auto& type) {
  type.Field("padding", &HeightFit::padding).Field("spacing", &HeightFit::spacing);
});

namespace {

bool AnchoredAt(const LayoutRect& child, float edge) {
  return child.lowerLeftAnchor().y == edge && child.upperRightAnchor().y == edge;
}

/// How far below the top edge a child anchored there reaches.
float DepthBelowTop(const LayoutRect& child) {
  // With pivot 0.5, height 80 and anchored y -60, the child reaches 40 + 60 = 100 below the edge.
  return child.pivot().y * child.size().y - child.anchoredPosition().y;
}

/// How far above the bottom edge a child anchored there reaches.
float HeightAboveBottom(const LayoutRect& child) {
  return child.anchoredPosition().y + (1 - child.pivot().y) * child.size().y;
}

}  // namespace

LayoutSettings HeightFit::layoutSettings() const {
  LayoutSettings settings = LayoutGroup::layoutSettings();
  settings[6] = spacing;
  return settings;
}

void HeightFit::FitToChildren() {
  LayoutRect* own = LayoutRect::Of(object());
  if (!own) return;
  float hanging = 0;
  // Stays empty without a bottom child, which tells that case (bottom padding) from a child
  // reaching height 0 (spacing).
  std::optional<float> standing;
  for (const LayoutRect* child : LaidOutChildren()) {
    if (AnchoredAt(*child, 1)) hanging = std::max(hanging, DepthBelowTop(*child));
    if (AnchoredAt(*child, 0)) standing = std::max(standing.value_or(0), HeightAboveBottom(*child));
  }
  const float below = standing ? *standing + spacing : padding.bottom;
  own->SetSize({own->size().x, hanging + below});
}

}  // namespace platform
