/*
 * Brings changed object trees up to date in three walks. Run first turns new settings or a new
 * camera view into change marks, then lays out just the marked trees. Align goes down from the
 * root handing each rectangle's size to its children, Fit goes up from the leaves, and Place goes
 * down again.
 */
#include "platform/layout/layout_pass.h"

#include <vector>

#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_group.h"
#include "platform/layout/layout_rect.h"
#include "platform/scenes/scene_system.h"
#include "platform/view/camera_list.h"

namespace platform {
namespace {

LayoutGroup* ActiveGroupOn(const ScreenObject& object) {
  LayoutGroup* group = LayoutGroup::Of(object);
  return group && group->IsActiveAndEnabled() ? group : nullptr;
}

}  // namespace

void LayoutPass::WatchSettings(Component& component, SettingsReader read) {
  watched_.push_back({Ref<Component>(component), read, read(component)});
}

void LayoutPass::NoticeNewSettings() {
  // Destroyed components must go first, as the loop below dereferences each reference.
  std::erase_if(watched_, [](const WatchedSettings& w) { return !w.component; });
  for (WatchedSettings& w : watched_) {
    const LayoutSettings now = w.read(*w.component);
    if (now == w.last) continue;
    w.last = now;
    w.component->object().MarkLayoutChanged();
  }
}

void LayoutPass::Run() {
  NoticeNewSettings();
  const CameraView view = cameras_.Main();
  // Before the first pass view_ is empty and compares unequal, so that pass marks every tree.
  const bool viewChanged = view_ != view;
  view_ = view;
  for (Scene* scene : scenes_.loadedScenes()) {
    const ScreenObject& holder = scene->holder();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
      ScreenObject& root = holder.child(i);
      if (viewChanged) root.MarkLayoutChanged();
      // The mark is taken before the layout, so changes the layout itself makes leave a mark for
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
    // The canvas is fitted before its rectangle is read below, since its children align to the new
    // size.
    if (!insideCanvas) canvas->FitToScreen(*view_);
    insideCanvas = true;
  }
  LayoutRect* rect = LayoutRect::Of(object);
  Vec2 size;
  if (rect) {
    rect->RealignIn(parent, parentSize);
    size = rect->SizeIn(parentSize);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    Align(object.child(i), rect, size, insideCanvas);
  }
}

void LayoutPass::Fit(ScreenObject& object) {
  if (!object.activeFlag()) return;
  // Children come first: a group measures sizes that the groups inside it may still change.
  for (std::size_t i = 0; i < object.childCount(); ++i) Fit(object.child(i));
  LayoutGroup* group = ActiveGroupOn(object);
  if (group && group->fitContentSize) group->FitToChildren();
}

void LayoutPass::Place(ScreenObject& object) {
  if (!object.activeFlag()) return;
  // The parent places first because that can resize a child, whose own group then fills the new
  // size.
  if (LayoutGroup* group = ActiveGroupOn(object)) group->PlaceChildren();
  for (std::size_t i = 0; i < object.childCount(); ++i) Place(object.child(i));
}

}  // namespace platform
