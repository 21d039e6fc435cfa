#include "desktop/window_frontend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "desktop/frame_host.h"
#include "desktop/screen_texture.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_mixer_audio_output.h"
#include "desktop/window_input.h"
#include "platform/ads/ad_simulation.h"
#include "platform/audio/audio_service.h"
#include "platform/device/desktop_url_opener.h"
#include "platform/log/debug_log.h"
#include "platform/view/screen.h"

namespace bistro {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) counts as one short frame
constexpr Uint64 kPacedFrameMs = 16;

void ExplainNoDisplay(const std::string& why) {
  std::fprintf(stderr,
               "No display was found (%s).\n"
               "Run the game in a desktop session, or under a virtual display:\n"
               "  xvfb-run -a build/release/bistro\n"
               "or without a window, for example a script:\n"
               "  build/release/bistro --headless --script FILE [--screenshot shot.png]\n",
               why.c_str());
}

// The largest 9:16 area centred in the renderer's output.
SDL_Rect Letterbox(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  // Whichever side is scarcer sets the size. An output of 1000 × 800 gives height min(800, 1777) =
  // 800, width 450 and a left margin of 275; 540 × 1200 gives 540 × 960 with 120 above and below.
  const int height = std::min(h, w * 16 / 9);
  const int width = height * 9 / 16;
  return {(w - width) / 2, (h - height) / 2, std::max(width, 1), std::max(height, 1)};
}

// Owns both handles and releases the renderer before the window it draws to. After a half-finished
// OpenWindow it frees whatever was created.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

bool OpenWindow(Window& out, std::string& error) {
  out.window =
      SDL_CreateWindow("Tiny Bistro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                       kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!out.window) {
    error = SDL_GetError();
    return false;
  }
  out.renderer =
      SDL_CreateRenderer(out.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the software one is tried; the error reported is that of this
  // second attempt.
  if (!out.renderer) out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_SOFTWARE);
  if (!out.renderer) error = SDL_GetError();
  return out.renderer != nullptr;
}

// The run's sounds go to the mixer; without an audio device the silent output stays.
void PlayThroughMixer(SdlMixerAudioOutput& audio) {
  std::string error;
  if (audio.Open(error)) {
    platform::AudioService::Current().SetOutput(&audio);
  } else {
    platform::DebugLog::Warning("no audio device, the game plays silently: " + error);
  }
}

}  // namespace

int RunWindow(const RunOptions& options) {
  SdlLibraries sdl(true);
  if (!sdl.ok()) {
    ExplainNoDisplay(sdl.error());
    return 2;
  }
  std::string error;
  const auto fonts = FontFiles::Find(error);
  if (!fonts) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Window window;
  SdlMixerAudioOutput audio;             // outlives the session's engine, whose sounds it plays
  platform::DesktopUrlOpener urlOpener;  // outlives the session's engine, which opens with it
  GameSession session(options);
  if (!session.start()) return ReportFailedStart(session);
  if (!OpenWindow(window, error)) {
    ExplainNoDisplay(error);
    return 2;
  }
  PlayThroughMixer(audio);
  session.engine().SetUrlOpener(&urlOpener);
  session.engine().adSimulation().PlayInWindow();
  SdlPainter painter(window.renderer, *fonts);
  WindowInput input(window.window, window.renderer);
  ScreenTexture screen(window.renderer);
  FrameHost host(session, painter, 1.0f / 60.0f, Drawing::EveryFrame);
  SDL_Rect shown{};  // the game area in the window
  auto fitViewport = [&] {
    shown = Letterbox(window.renderer);
    if (screen.Target(shown)) host.RedrawAll();
    painter.SetViewport(screen.drawnArea());
    session.engine().screen().SetSize(shown.w, shown.h);
    return shown;
  };
  Uint64 last = SDL_GetTicks64();
  bool firstShown = false;
  host.SetAfterFrame([&] {
    // A frame that changed nothing shows nothing new: the window keeps its picture.
    if (host.frameChanged() || input.TakeExposed()) {
      screen.Present();
      if (!std::exchange(firstShown, true)) platform::DebugLog::Info("first frame shown");
    }
    const Uint64 spent = SDL_GetTicks64() - last;
    // Paced even when vsync was asked for: a virtual display may not wait for it.
    if (spent < kPacedFrameMs) SDL_Delay(static_cast<Uint32>(kPacedFrameMs - spent));
    const Uint64 now = SDL_GetTicks64();
    host.SetFrameStep(std::min(kLongestFrame, static_cast<float>(now - last) / 1000.0f));
    last = now;
    return input.Pump(fitViewport(), session.engine());
  });
  fitViewport();
  return PlayRun(options, host);
}

}  // namespace bistro
