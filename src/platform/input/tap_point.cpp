/*
 * Measures an object in world space after a fresh layout pass, then projects that point through
 * the main camera to screen pixels.
 */
#include "platform/input/tap_point.h"

#include "platform/core/screen_object.h"
#include "platform/layout/layout_pass.h"
#include "platform/layout/layout_rect.h"
#include "platform/view/camera.h"

namespace platform {

Vec2 ScreenCenterOf(const ScreenObject& object) {
  LayoutPass::Run();
  const LayoutRect* rect = LayoutRect::Of(object);
  const Vec3 world = rect ? rect->WorldCenter() : object.transform().position();
  return Camera::Main().WorldToScreen(world).xy();
}

}  // namespace platform
