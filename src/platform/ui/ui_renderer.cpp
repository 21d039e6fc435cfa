/*
 * Draws one frame of the UI by passing each collected graphic its clip and the backend. The list
 * is used at once, while its pointers still hold.
 */
#include "platform/ui/ui_renderer.h"

#include "platform/draw/draw_backend.h"
#include "platform/run/game_run.h"
#include "platform/ui/graphic.h"
#include "platform/ui/visible_elements.h"

namespace platform {

void UiRenderer::DrawFrame(DrawBackend& backend) {
  backend.BeginFrame(GameRun::Current().screen().size());
  for (const VisibleElement& element : VisibleElementsInDrawOrder()) {
    element.graphic->Draw(backend, element.clip);
  }
  backend.EndFrame();
}

}  // namespace platform
