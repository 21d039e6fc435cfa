#include "platform/ui/ui_renderer.h"

#include "platform/core/run_static.h"
#include "platform/draw/draw_backend.h"
#include "platform/engine/engine.h"
#include "platform/layout/layout_pass.h"
#include "platform/ui/graphic.h"
#include "platform/ui/visible_elements.h"
#include "platform/view/screen.h"

namespace platform {
namespace {

RunStatic<DrawBackend*> currentBackend{nullptr};
RunStatic<bool> installed{false};

}  // namespace

void UiRenderer::SetBackend(DrawBackend* backend) {
  currentBackend = backend;
  Install();
}

DrawBackend* UiRenderer::backend() {
  return currentBackend;
}

void UiRenderer::Install() {
  if (installed || !Engine::Exists()) return;
  installed = true;
  Engine::Current().AddPhaseHook(FramePhase::Draw, [] { DrawFrame(); });
}

void UiRenderer::DrawFrame() {
  LayoutPass::Run();
  DrawBackend* backend = currentBackend;
  if (!backend) return;
  backend->BeginFrame(Screen::size());
  for (const VisibleElement& element : VisibleElementsInDrawOrder()) {
    element.graphic->Draw(*backend, element.clip);
  }
  backend->EndFrame();
}

}  // namespace platform
