#include "web_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "canvas_painter.h"
#include "platform/ads/ad_simulation.h"
#include "platform/audio/audio_service.h"
#include "platform/draw/partial_redraw.h"
#include "platform/input/pointer_input.h"
#include "platform/view/screen.h"
#include "script/script_file.h"
#include "web_audio_output.h"
#include "web_copy_place.h"
#include "web_feel.h"
#include "web_preference_store.h"
#include "web_script_host.h"
#include "web_url_opener.h"

namespace bistro {
namespace {

// A stall (the page in the background) counts as one short frame.
constexpr float kLongestFrame = 0.1f;
constexpr double kDefaultSeconds = 60;  // a Node.js run without a script, as the headless one

EM_JS(void, ReportScriptResult, (const char* failure),
      { Module.bistroPage.scriptDone(UTF8ToString(failure)); });
// ?bench=N: how many frames to time after the script; 0 without. Each is drawn whole, unless
// ?benchparts=1 asks for them as the page draws them, only what changed.
EM_JS(int, BenchFramesAsked, (), { return Module.bistroPage.benchFrames(); });
EM_JS(bool, BenchFramesWhole, (), { return Module.bistroPage.benchWhole(); });
// Makes the canvas draw what it was given, so a timed frame includes its pixels.
EM_JS(void, FlushCanvas, (), { Module.bistroCanvas.flush(); });
EM_JS(void, ReportFrameCost, (double medianMs, int frames), {
  console.log("frame cost: median " + medianMs.toFixed(3) + " ms over " + frames + " frames");
});

// Sizes the canvas to the window and tells the game (a new run starts at its own size).
EM_JS(void, FitCanvas, (), { Module.bistroInput.fit(); });
EM_JS(bool, DriverAsked, (), { return Module.bistroPage.driven(); });
EM_JS(void, ReportFailedStartInPage, (const char* why),
      { Module.bistroPage.failedStart(UTF8ToString(why)); });

// A session over the browser's storage, whose unreadable items are named once its log prints;
// in the page, its copies go to the browser's downloads and come from its file picker.
class StoredSession {
 public:
  StoredSession(const RunOptions& options, std::unique_ptr<platform::CopyPlace> copies)
      : StoredSession(options, std::make_unique<WebPreferenceStore>(), std::move(copies)) {}
  GameSession& session() { return session_; }

 private:
  StoredSession(const RunOptions& options, std::unique_ptr<WebPreferenceStore> store,
                std::unique_ptr<platform::CopyPlace> copies)
      : store_(*store), session_(options, std::move(store), std::move(copies)) {
    store_.ReportUnreadItems();
  }
  const WebPreferenceStore& store_;  // owned by the session's engine
  GameSession session_;
};

// What the page keeps for as long as it is open.
struct PageGame {
  explicit PageGame(const RunOptions& options)
      : stored(options, std::make_unique<WebCopyPlace>()) {}
  WebAudioOutput audio;  // outlives the session's engine, whose sounds it plays
  CanvasPainter painter;
  platform::PartialRedraw redraw{painter};  // each frame redraws only what changed
  WebUrlOpener urlOpener;
  WebFeel feel;
  StoredSession stored;
  GameSession& session = stored.session();
  double lastFrame = 0;
};
PageGame* page = nullptr;

// One frame of play at each animation frame, as long as the frame measured.
void PlayFrame() {
  const double now = emscripten_get_now();
  const float step = std::min(kLongestFrame, static_cast<float>((now - page->lastFrame) / 1000));
  page->lastFrame = now;
  page->session.RunFrame(step);
}

// Times frames of the scene the script left, drawn to their pixels, one after another: the
// median of their costs, as the desktop's benchmark reports its software-drawn frame.
void TimeFrames(int count) {
  std::vector<double> costs;
  const bool whole = BenchFramesWhole();
  for (int i = 0; i < count; ++i) {
    if (whole) page->redraw.RedrawAll();  // a whole frame, as the desktop's figure draws
    const double start = emscripten_get_now();
    page->session.RunFrame(WebScriptHost::kFrameStep);
    FlushCanvas();
    costs.push_back(emscripten_get_now() - start);
  }
  std::nth_element(costs.begin(), costs.begin() + count / 2, costs.end());
  ReportFrameCost(costs[count / 2], count);
}

void RunScriptInPage(const RunOptions& options) {
  WebScriptHost host(page->session, true, DriverAsked());
  host.RunFrame();  // the first frame loads the first scene; scripts start from there
  const std::string failure = RunScriptFile(options.scriptFile, host);
  if (const int frames = BenchFramesAsked(); failure.empty() && frames > 0) TimeFrames(frames);
  ReportScriptResult(failure.c_str());
}

}  // namespace

void RunInPage(const RunOptions& options) {
  page = new PageGame(options);
  if (!page->session.start()) {
    ReportFailedStartInPage(page->session.start().message().c_str());
    return;
  }
  FitCanvas();
  platform::AudioService::Current().SetOutput(&page->audio);
  platform::Feel::SetCurrent(&page->feel);  // after the session: a new run resets it
  page->session.engine().AttachDrawBackend(page->redraw);
  if (options.scriptFile.empty()) {
    // A script checks addresses and logs them, as a headless run does.
    page->session.engine().SetUrlOpener(&page->urlOpener);
    page->session.engine().adSimulation().PlayInWindow();
  } else {
    RunScriptInPage(options);
  }
  page->lastFrame = emscripten_get_now();
  emscripten_set_main_loop(PlayFrame, 0, false);
}

int RunInNode(const RunOptions& options) {
  StoredSession stored(options, nullptr);  // Node.js keeps no copies
  GameSession& session = stored.session();
  if (!session.start()) return ReportFailedStart(session);
  WebScriptHost host(session, false, false);
  host.RunFrame();
  if (!options.scriptFile.empty()) {
    const std::string failure = RunScriptFile(options.scriptFile, host);
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    return failure.empty() ? 0 : 1;
  }
  const double seconds = options.seconds.value_or(kDefaultSeconds);
  for (double played = 0; played + 1e-9 < seconds;) played += host.RunFrame();
  return 0;
}

}  // namespace bistro

// What the page's event handlers call (page/page_input.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void bistro_resize(int width, int height) {
  if (bistro::page) bistro::page->session.engine().screen().SetSize(width, height);
}

// phase: 0 down, 1 move, 2 up or cancelled; x, y in the game's pixels, origin bottom left.
EMSCRIPTEN_KEEPALIVE void bistro_pointer(int phase, int pointerId, float x, float y) {
  if (!bistro::page) return;
  platform::PointerInput& input = bistro::page->session.engine().input();
  const platform::Vec2 point{x, y};
  if (phase == 0) input.PointerDown(pointerId, point);
  if (phase == 1) input.PointerMove(pointerId, point);
  if (phase == 2) input.PointerUp(pointerId, point);
}

EMSCRIPTEN_KEEPALIVE void bistro_set_paused(int paused) {
  if (bistro::page) bistro::page->session.engine().SetAppPaused(paused != 0);
}

EMSCRIPTEN_KEEPALIVE int bistro_mouse_pointer() {
  return platform::PointerInput::kMouse;
}
}
