/*
 * Projects the corners of the object's layout rectangle through the main camera and returns the
 * upright box around them, worked out afresh on each call.
 */
#include "platform/ui/clip_area.h"

#include <algorithm>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<ClipArea> kClipAreaType("ClipArea");

std::optional<Rect> ClipArea::ScreenClip() const {
  const LayoutRect* rect = LayoutRect::Of(object());
  if (!rect) return std::nullopt;
  const CameraView camera = GameRun::Current().cameras().Main();
  const auto corners = rect->WorldCorners();
  // Both bounds start from a real corner, so no sentinel values are needed. For a rotated
  // rectangle the box is larger than the shape itself.
  Vec2 min = camera.WorldToScreen(corners[0]).xy();
  Vec2 max = min;
  for (const Vec3& corner : corners) {
    const Vec2 p = camera.WorldToScreen(corner).xy();
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace platform
