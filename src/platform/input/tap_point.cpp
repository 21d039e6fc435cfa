/*
 * Finds an object's centre on the screen, after a layout run so that the rectangle and the world
 * position it reads are current.
 */
#include "platform/input/tap_point.h"

#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace platform {

Vec2 ScreenCenterOf(const ScreenObject& object) {
  GameRun::Current().layout().Run();
  const LayoutRect* rect = LayoutRect::Of(object);
  const Vec3 world = rect ? rect->WorldCenter() : object.transform().position();
  return GameRun::Current().cameras().Main().WorldToScreen(world).xy();
}

}  // namespace platform
