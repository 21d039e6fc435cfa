/*
 * Works out what graphics need for drawing: the tinted colour, the pixel scale and the placement
 * on screen. The last two read the main camera on each call, so nothing cached can go stale.
 */
#include "platform/ui/graphic.h"

#include <cmath>
#include <numbers>

#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

Color Graphic::drawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

float Graphic::pixelsPerUnit() const {
  const CameraView camera = GameRun::Current().cameras().Main();
  // World units per canvas unit over world units per pixel: 0.02 / 0.01 gives 2 pixels. The
  // absolute value keeps a flipped object's scale positive.
  return std::abs(object().transform().worldScale().y) / camera.worldPerPixel();
}

std::optional<ScreenRect> Graphic::screenRect() const {
  const LayoutRect* rect = LayoutRect::Of(object());
  if (!rect) return std::nullopt;
  const CameraView camera = GameRun::Current().cameras().Main();
  const auto corners = rect->WorldCorners();
  Vec2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = camera.WorldToScreen(corners[i]).xy();
  const Vec2 bottom = screen[3] - screen[0];  // lower left to lower right
  const Vec2 side = screen[1] - screen[0];    // lower left to upper left
  // The centre is the middle of a diagonal, and sizes are edge lengths, so rotation does not
  // change them. A bottom edge of (0, 50) gives 90 degrees.
  return ScreenRect{(screen[0] + screen[2]) * 0.5f,
                    {Length(bottom), Length(side)},
                    std::atan2(bottom.y, bottom.x) * 180.0f / std::numbers::pi_v<float>};
}

}  // namespace platform
