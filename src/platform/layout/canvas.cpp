#include "platform/layout/canvas.h"

#include <algorithm>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/view/camera.h"
#include "platform/view/screen.h"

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
    if (Canvas* canvas = EnabledCanvasOn(*p)) root = canvas;
  }
  return root;
}

Vec2 Canvas::ScreenSizeInUnits(Vec2 reference) {
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  const float height = std::max(reference.y, reference.x / aspect);
  return {height * aspect, height};
}

float Canvas::scaleFactor() const {
  const Canvas* root = RootOf(object());
  const Vec2 reference = (root ? root : this)->referenceResolution;
  if (reference.y <= 0) return 1.0f;
  return static_cast<float>(Screen::height()) / ScreenSizeInUnits(reference).y;
}

void Canvas::OnCreate() {
  LayoutPass::Watch(*this);
  if (!LayoutRect::Of(object())) object().Add<LayoutRect>();
}

void Canvas::FitToScreen() {
  LayoutRect* rect = LayoutRect::Of(object());
  if (!rect || !isRootCanvas() || referenceResolution.y <= 0) return;
  const CameraView camera = Camera::Main();
  const Vec2 size = ScreenSizeInUnits(referenceResolution);
  const float worldPerUnit = camera.viewHeight / size.y;
  Transform& transform = object().transform();
  transform.SetPosition(camera.position + Vec3{0, 0, planeDistance});
  transform.SetRotationDegrees({});
  transform.SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeBeyondAnchors(size);
}

}  // namespace platform
