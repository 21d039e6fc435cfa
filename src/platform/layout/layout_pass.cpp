/*
 * Lays out again the object trees that changed. Run first marks trees whose watched settings
 * differ, then checks the view, then takes the mark of each top-level object. For a marked tree
 * LayOut makes three walks: Align goes down and updates rectangles, Fit sets group sizes from the
 * leaves up, and Place positions children from the root down, each relying on the walk before it.
 * The watch list and the last view belong to one run.
 */
#include "platform/layout/layout_pass.h"

#include <vector>

#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_group.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"
#include "platform/view/camera.h"
#include "platform/view/screen.h"

namespace platform {
namespace {

struct WatchedSettings {
  Ref<Component> component;
  // Knows the component's concrete type, so the list can hold groups and canvases alike.
  LayoutSettings (*read)(const Component&);
  LayoutSettings last;
};

/// What root canvases are fitted to.
struct View {
  Vec2 screen;
  CameraView camera;

  bool operator==(const View& other) const {
    // Compares just the camera values that Canvas::FitToScreen uses.
    return screen == other.screen && camera.position == other.camera.position &&
           camera.viewHeight == other.camera.viewHeight;
  }
};

RunStatic<std::vector<WatchedSettings>> watched{};
// Makes the first pass of a run count as a view change, whatever lastView holds by default.
RunStatic<bool> viewSeen{false};
RunStatic<View> lastView{};

LayoutGroup* ActiveGroupOn(const ScreenObject& object) {
  LayoutGroup* group = LayoutGroup::Of(object);
  return group && group->IsActiveAndEnabled() ? group : nullptr;
}

}  // namespace

void LayoutPass::WatchSettings(Component& component, SettingsReader read) {
  watched.get().push_back({Ref<Component>(component), read, read(component)});
}

void LayoutPass::NoticeNewSettings() {
  // Goes before the loop, which dereferences every component left in the list.
  std::erase_if(watched.get(), [](const WatchedSettings& w) { return !w.component; });
  for (WatchedSettings& w : watched.get()) {
    const LayoutSettings now = w.read(*w.component);
    if (now == w.last) continue;
    w.last = now;
    w.component->object().MarkLayoutChanged();
  }
}

bool LayoutPass::ViewChanged() {
  const View view{Screen::size(), Camera::Main()};
  const bool changed = !viewSeen || !(view == lastView.get());
  viewSeen = true;
  lastView = view;
  return changed;
}

void LayoutPass::Run() {
  if (!GameRun::Exists()) return;
  // Has to precede the loop that takes the marks, or new settings would wait for the next pass.
  NoticeNewSettings();
  const bool viewChanged = ViewChanged();
  for (Scene* scene : GameRun::Current().scenes().loadedScenes()) {
    const ScreenObject& holder = scene->holder();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
      ScreenObject& root = holder.child(i);
      if (viewChanged) root.MarkLayoutChanged();
      // The mark is taken before laying out, so changes made by the layout itself leave a mark for
      // the next pass.
      if (root.TakeLayoutChanged()) LayOut(root);
    }
  }
}

void LayoutPass::LayOut(ScreenObject& root) {
  Align(root, nullptr, {}, false);
  Fit(root);
  Place(root);
}

void LayoutPass::Align(ScreenObject& object, const LayoutRect* parent, Vec2 parentSize,
                       bool insideCanvas) {
  // Inactive objects are realigned too: code reads their positions before showing them.
  if (Canvas* canvas = Canvas::Of(object); canvas && canvas->enabled()) {
    // Fitted before the size is read below, so children align to the new one. Canvases further
    // down are nested and keep their placement.
    if (!insideCanvas) canvas->FitToScreen();
    insideCanvas = true;
  }
  LayoutRect* rect = LayoutRect::Of(object);
  Vec2 size;
  if (rect) {
    // Handing the parent's size down spares each rectangle a climb through its ancestors.
    rect->RealignIn(parent, parentSize);
    size = rect->SizeIn(parentSize);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    Align(object.child(i), rect, size, insideCanvas);
  }
}

void LayoutPass::Fit(ScreenObject& object) {
  if (!object.activeFlag()) return;
  // Children first, so a group measures inner groups that already have their final size.
  for (std::size_t i = 0; i < object.childCount(); ++i) Fit(object.child(i));
  LayoutGroup* group = ActiveGroupOn(object);
  if (group && group->fitContentSize) group->FitToChildren();
}

void LayoutPass::Place(ScreenObject& object) {
  if (!object.activeFlag()) return;
  // The group goes before its descendants, because placing may resize a child whose own group then
  // works within that size.
  if (LayoutGroup* group = ActiveGroupOn(object)) group->PlaceChildren();
  for (std::size_t i = 0; i < object.childCount(); ++i) Place(object.child(i));
}

}  // namespace platform
