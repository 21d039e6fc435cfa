/*
 * Sets up an offscreen renderer, a game session and a frame host of one size, then hands over to
 * PlayRun, whose result becomes the exit code.
 */
#include "desktop/headless_frontend.h"

#include <cstdio>

#include "desktop/frame_host.h"
#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "platform/view/screen.h"

namespace bistro {
namespace {

// With no script or time limit, PlayRun's default of 60 seconds comes to about 3600 of these
// steps.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

}  // namespace

int RunHeadless(const RunOptions& options) {
  // Declared first so that it is destroyed last, after the target, session and painter below.
  SdlLibraries sdl(false);
  std::string error;
  const auto fonts = FontFiles::Find(error);
  if (!sdl.ok() || !fonts) {
    std::fprintf(stderr, "cannot draw headless: %s\n",
                 sdl.ok() ? error.c_str() : sdl.error().c_str());
    return 1;
  }
  const int width = options.headlessSize.width;
  const int height = options.headlessSize.height;
  OffscreenTarget target(width, height);
  GameSession session(options);
  if (!session.start()) return ReportFailedStart(session);
  session.engine().screen().SetSize(width, height);
  SdlPainter painter(target.renderer(), *fonts);
  painter.SetViewport({0, 0, width, height});
  FrameHost host(session, painter, kHeadlessFrame, Drawing::ForScreenshots);
  TextFit textFit(*fonts);
  host.MeasureTextsWith(textFit);
  return PlayRun(options, host);
}

}  // namespace bistro
