/*
 * Fits root canvases to the camera's view and finds the canvas that governs an object. Searches up
 * the tree count only enabled canvases, so disabling an outer canvas makes the next one below it a
 * root. The layout pass watches a canvas from its creation and calls FitToScreen, which is also
 * run on activation.
 */
#include "platform/layout/canvas.h"

#include <algorithm>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<Canvas> kCanvasType("Canvas", [](auto& type) {
  type.Field("drawOrder", &Canvas::drawOrder)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("planeDistance", &Canvas::planeDistance);
});
namespace {

Canvas* EnabledCanvasOn(const ScreenObject& object) {
  Canvas* canvas = Canvas::Of(object);
  return canvas && canvas->enabled() ? canvas : nullptr;
}

}  // namespace

Canvas* Canvas::Of(const ScreenObject& object) {
  return static_cast<Canvas*>(object.frameComponent(FrameRole::Canvas));
}

bool Canvas::isRootCanvas() const {
  for (const ScreenObject* p = object().parent(); p; p = p->parent()) {
    if (EnabledCanvasOn(*p)) return false;
  }
  return true;
}

Canvas* Canvas::RootOf(const ScreenObject& object) {
  Canvas* root = nullptr;
  for (const ScreenObject* p = &object; p; p = p->parent()) {
    // Overwrites the result on the way up, so the outermost enabled canvas wins.
    if (Canvas* canvas = EnabledCanvasOn(*p)) root = canvas;
  }
  return root;
}

Vec2 Canvas::ScreenSizeInUnits(Vec2 reference, Vec2 screen) {
  const float aspect = screen.x / screen.y;
  // A 1080 x 1920 design on a 1080 x 2400 screen has aspect 0.45, so the height is max(1920, 1080
  // / 0.45) = 2400 and the width stays 1080.
  const float height = std::max(reference.y, reference.x / aspect);
  return {height * aspect, height};
}

float Canvas::scaleFactor() const {
  const Canvas* root = RootOf(object());
  // There is no root when this canvas is disabled and none above it is enabled; its own design
  // size then serves.
  const Vec2 reference = (root ? root : this)->referenceResolution;
  if (reference.y <= 0) return 1.0f;
  const Vec2 screen = GameRun::Current().screen().size();
  return screen.y / ScreenSizeInUnits(reference, screen).y;
}

void Canvas::OnCreate() {
  GameRun::Current().layout().Watch(*this);
  if (!LayoutRect::Of(object())) object().Add<LayoutRect>();
}

void Canvas::OnActivated() {
  FitToScreen(GameRun::Current().cameras().Main());
}

void Canvas::FitToScreen(const CameraView& camera) {
  LayoutRect* rect = LayoutRect::Of(object());
  if (!rect || !isRootCanvas() || referenceResolution.y <= 0) return;
  const Vec2 size = ScreenSizeInUnits(referenceResolution, camera.screen);
  const float worldPerUnit = camera.viewHeight / size.y;
  Transform& transform = object().transform();
  transform.SetPosition(camera.position + Vec3{0, 0, planeDistance});
  transform.SetRotationDegrees({});
  transform.SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
  // With both anchors on one point the parent adds nothing, so the rectangle is exactly the size
  // set below.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeBeyondAnchors(size);
}

}  // namespace platform
