/*
 * Projects a list of local points to screen pixels through the main camera and hands them to the
 * backend as one line, rebuilt on every draw.
 */
#include "platform/ui/polyline.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<Polyline> kPolylineType("Polyline", [](auto& type) {
  type.Field("points", &Polyline::points)
      .Field("lineWidth", &Polyline::lineWidth)
      .Field("color", &Polyline::color);
});

void Polyline::Draw(DrawBackend& backend, const std::optional<Rect>& clip) const {
  if (points.size() < 2) return;
  const CameraView camera = GameRun::Current().cameras().Main();
  const Transform& transform = object().transform();
  // The width is scaled by the object's vertical world scale: 10 units at 2 pixels per unit gives
  // 20 pixels.
  PolylineDraw line{object().name(), clip, {}, lineWidth * pixelsPerUnit(), drawColor()};
  line.points.reserve(points.size());
  for (Vec2 p : points) {
    line.points.push_back(camera.WorldToScreen(transform.LocalToWorld({p.x, p.y, 0})).xy());
  }
  backend.DrawPolyline(line);
}

}  // namespace platform
