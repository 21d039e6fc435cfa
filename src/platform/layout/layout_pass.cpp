#include "platform/layout/layout_pass.h"

#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_group.h"
#include "platform/layout/layout_rect.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

LayoutGroup* ActiveGroupOn(const ScreenObject& object) {
  LayoutGroup* group = LayoutGroup::Of(object);
  return group && group->IsActiveAndEnabled() ? group : nullptr;
}

}  // namespace

void LayoutPass::Run() {
  if (!GameRun::Exists()) return;
  for (Scene* scene : GameRun::Current().scenes().loadedScenes()) RunOn(scene->holder());
}

void LayoutPass::RunOn(ScreenObject& root) {
  Align(root, false);
  Fit(root);
  Place(root);
}

void LayoutPass::Align(ScreenObject& object, bool insideCanvas) {
  // Inactive objects are realigned too: code reads their positions before showing them.
  if (Canvas* canvas = Canvas::Of(object); canvas && canvas->enabled()) {
    if (!insideCanvas) canvas->FitToScreen();
    insideCanvas = true;
  }
  if (LayoutRect* rect = LayoutRect::Of(object)) rect->Realign();
  for (std::size_t i = 0; i < object.childCount(); ++i) Align(object.child(i), insideCanvas);
}

void LayoutPass::Fit(ScreenObject& object) {
  if (!object.activeFlag()) return;
  for (std::size_t i = 0; i < object.childCount(); ++i) Fit(object.child(i));
  LayoutGroup* group = ActiveGroupOn(object);
  if (group && group->fitContentSize) group->FitToChildren();
}

void LayoutPass::Place(ScreenObject& object) {
  if (!object.activeFlag()) return;
  if (LayoutGroup* group = ActiveGroupOn(object)) group->PlaceChildren();
  for (std::size_t i = 0; i < object.childCount(); ++i) Place(object.child(i));
}

}  // namespace platform
