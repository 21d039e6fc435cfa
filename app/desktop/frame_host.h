#pragma once

#include <functional>
#include <string>

#include "desktop/sdl_painter.h"
#include "desktop/text_fit.h"
#include "platform/draw/partial_redraw.h"
#include "runner/game_session.h"
#include "script/script_host.h"

namespace bistro {

/// When the frames of a run are drawn: every frame for a window, or only when a picture is
/// taken for a headless run, which has nobody to show them to.
enum class Drawing { EveryFrame, ForScreenshots };

/// Runs a session's frames for a script or a timed run, drawn with the painter: when every frame
/// is drawn, through a PartialRedraw attached to the engine while the host lives (each frame
/// redraws only what changed in the painter's target), else only for pictures.
class FrameHost : public ScriptHost {
 public:
  FrameHost(GameSession& session, SdlPainter& painter, float frameStep, Drawing drawing);
  ~FrameHost() override;
  FrameHost(const FrameHost&) = delete;
  FrameHost& operator=(const FrameHost&) = delete;

  /// Runs after every frame; returning false ends the run (the window was closed).
  void SetAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }
  /// The step of the next frames (a window measures its frames).
  void SetFrameStep(float step) { frameStep_ = step; }

  /// Whether the latest frame changed the painter's target, so it needs showing.
  bool frameChanged() const { return redraw_.changed(); }
  /// The next frame draws everything: the painter's target was lost or resized.
  void RedrawAll() { redraw_.RedrawAll(); }

  float RunFrame() override;
  float frameStep() const override { return frameStep_; }
  /// Writes a PNG of the game as the latest frame left it.
  bool Screenshot(const std::string& file, std::string& error) override;
  /// Measures the texts of the latest frame with `fit`, which outlives the host.
  void MeasureTextsWith(TextFit& fit) { textFit_ = &fit; }
  std::optional<std::vector<std::string>> OverflowingTexts() override;
  /// False once the window was closed.
  bool open() const { return open_; }

 private:
  GameSession& session_;
  SdlPainter& painter_;
  platform::PartialRedraw redraw_;
  float frameStep_;
  Drawing drawing_;
  std::function<bool()> afterFrame_;
  TextFit* textFit_ = nullptr;
  bool open_ = true;
};

/// Runs the script file, or for `seconds` of game time when there is none, then writes the
/// screenshot if one was asked for. Returns the exit code; a failed expectation prints its line.
int PlayRun(const RunOptions& options, FrameHost& host);

}  // namespace bistro
