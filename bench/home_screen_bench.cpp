#include <benchmark/benchmark.h>

#include <memory>

#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_file.h"
#include "platform/engine/engine.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/view/screen.h"

namespace {

/// One frame of the home screen, drawn in software at the headless size: layout, input,
/// updates and every sprite, text and emoji of the screen.
void BM_HomeScreenFrameDrawnInSoftware(benchmark::State& state) {
  bistro::SdlLibraries sdl(false);
  std::string error;
  const auto fonts = bistro::FontFiles::Find(error);
  if (!sdl.ok() || !fonts) {
    state.SkipWithError(sdl.ok() ? error.c_str() : sdl.error().c_str());
    return;
  }
  bistro::OffscreenTarget target(540, 960);
  platform::Engine engine(std::make_unique<platform::MemoryPreferenceStore>());
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  platform::RegisterSceneFiles(engine.scenes());
  platform::Screen::SetSize(540, 960);
  bistro::SdlPainter painter(target.renderer(), *fonts);
  painter.SetViewport({0, 0, 540, 960});
  engine.AttachDrawBackend(painter);
  engine.scenes().LoadScene("HomeScene");
  for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);  // textures made once
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  engine.DetachDrawBackend();
}
BENCHMARK(BM_HomeScreenFrameDrawnInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
