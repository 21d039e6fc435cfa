/*
 * Draws the swipe trail by moving one point of a polyline. The start of a drag measures the screen
 * ratio, stores the press and places the line there; each move then turns the finger's pixel
 * offset into canvas units for point 0. The moves depend on the ratio and startScreenPos set at
 * the start of the drag.
 */
#include "minigames/slice/slice_line.h"

#include "minigames/phase_flow.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/run/game_run.h"
#include "platform/view/camera.h"
#include "platform/view/screen.h"

namespace bistro {

const platform::ComponentType<SliceLine> kSliceLineType("SliceLine", [](auto& type) {
  type.Field("lineRenderer", &SliceLine::lineRenderer);
});

void SliceLine::OnStart() {
  MeasureRatio();
}

void SliceLine::MeasureRatio() {
  platform::ScreenObject* root = SceneCanvas();
  const platform::Canvas* canvas = root ? platform::Canvas::Of(*root) : nullptr;
  // Without a canvas the ratio keeps its last value, at first 1 to 1, so pixels then count as
  // canvas units.
  if (!canvas) return;
  ratio = {static_cast<float>(platform::GameRun::Current().screen().width()) /
               canvas->referenceResolution.x,
           static_cast<float>(platform::GameRun::Current().screen().height()) /
               canvas->referenceResolution.y};
}

void SliceLine::OnDragBegin(const platform::PointerEvent& event) {
  // The window may have changed size since the game started.
  MeasureRatio();
  startScreenPos = {event.position.x, event.position.y, 0};
  if (!lineRenderer) return;
  platform::Vec3 at = platform::GameRun::Current().cameras().Main().ScreenToWorld(startScreenPos);
  // Keeps the trail in the plane z = 0, whatever depth the camera conversion gives.
  at.z = 0;
  lineRenderer->object().transform().SetPosition(at);
  SetFingerPoint({0, 0});
}

void SliceLine::OnDragMove(const platform::PointerEvent& event) {
  // Both axes by the vertical ratio: a canvas unit is as wide as it is high.
  pos = {(event.position.x - startScreenPos.x) / ratio.y,
         (event.position.y - startScreenPos.y) / ratio.y, 0};
  // With a vertical ratio of 2, a finger 100 pixels to the right puts point 0 at x = 50.
  SetFingerPoint({pos.x, pos.y});
}

void SliceLine::OnDragEnd(const platform::PointerEvent&) {
  // The line's origin is the press, so this draws the trail back to where the swipe began.
  SetFingerPoint({0, 0});
}

void SliceLine::SetFingerPoint(platform::Vec2 point) {
  if (lineRenderer && !lineRenderer->points.empty()) lineRenderer->points[0] = point;
}

}  // namespace bistro
