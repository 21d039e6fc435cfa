#include "desktop/frame_host.h"

#include <cstdio>

#include "platform/draw/recording_draw_backend.h"
#include "platform/ui/ui_renderer.h"
#include "script/script_file.h"

namespace bistro {
namespace {

// Without a script or --seconds a headless run plays one minute; a window plays until closed.
constexpr double kDefaultSeconds = 60;

}  // namespace

FrameHost::FrameHost(GameSession& session, SdlPainter& painter, float frameStep, Drawing drawing)
    : session_(session),
      painter_(painter),
      redraw_(painter),
      frameStep_(frameStep),
      drawing_(drawing) {
  if (drawing_ == Drawing::EveryFrame) session_.engine().AttachDrawBackend(redraw_);
}

FrameHost::~FrameHost() {
  if (drawing_ == Drawing::EveryFrame) session_.engine().DetachDrawBackend();
}

float FrameHost::RunFrame() {
  if (!open_) return frameStep_;  // a closed window ends a wait at once
  const float step = frameStep_;
  session_.RunFrame(step);
  if (afterFrame_ && !afterFrame_()) open_ = false;
  return step;
}

bool FrameHost::Screenshot(const std::string& file, std::string& error) {
  // Drawn from the placements the latest frame's Layout stage left, without laying out again,
  // so taking a picture changes nothing the next frame sees.
  if (drawing_ == Drawing::ForScreenshots) platform::UiRenderer::DrawFrame(painter_);
  return painter_.SavePng(file, error);
}

// Laid out as the latest frame left it, as a picture is.
std::optional<std::vector<std::string>> FrameHost::OverflowingTexts() {
  if (!textFit_) return std::nullopt;
  platform::RecordingDrawBackend frame;
  platform::UiRenderer::DrawFrame(frame);
  return textFit_->Overflowing(frame.items(), frame.screenSize().x);
}

int PlayRun(const RunOptions& options, FrameHost& host) {
  int code = 0;
  host.RunFrame();  // the first frame loads the first scene; scripts start from there
  if (!options.scriptFile.empty()) {
    const std::string failure = RunScriptFile(options.scriptFile, host);
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    code = failure.empty() ? 0 : 1;
  } else {
    // Counted in unscaled time, so a paused game (time scale 0) still ends.
    const double seconds = options.seconds.value_or(options.headless ? kDefaultSeconds : 1e12);
    for (double played = 0; host.open() && played + 1e-9 < seconds;) played += host.RunFrame();
  }
  std::string error;
  if (!options.screenshotFile.empty() && !host.Screenshot(options.screenshotFile, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return code;
}

}  // namespace bistro
