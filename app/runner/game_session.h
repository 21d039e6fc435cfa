#pragma once

#include <memory>

#include "platform/core/status.h"
#include "platform/engine/engine.h"
#include "runner/run_options.h"
#include "runner/stdout_log.h"

namespace bistro {

/// One run of the game as the command line set it up: the log on standard output, the engine
/// over the progress file, the content folder, the random seed and the scenes, with the first
/// scene built before the first frame. A scene asked for instead gets the first scene's
/// survivors (the sound and ads managers) and a dish to cook where it plays a phase, and
/// its load is the run's first. Frontends drive its frames.
class GameSession {
 public:
  explicit GameSession(const RunOptions& options);
  /// The same over a progress store of the frontend's own (the browser's storage).
  GameSession(const RunOptions& options, std::unique_ptr<platform::PreferenceStore> preferences);

  /// Ok, or why the run cannot start: the progress file is in use by another process, the
  /// scene asked for is none of the content's scenes or the dish asked for does not cook in it
  /// (then nothing is loaded), or the scene failed to build.
  const platform::Status& start() const { return start_; }
  platform::Engine& engine() { return engine_; }
  void RunFrame(float frameStep) { engine_.RunFrame(frameStep); }

 private:
  void Start(const RunOptions& options);
  platform::Status OpenFirstScene(const RunOptions& options);

  StdoutLog log_;
  platform::Status start_ = platform::Status::Ok();  // before engine_, whose store sets it
  platform::Engine engine_;
};

/// For a session that cannot start: prints why to standard error and returns the run's exit
/// code, kCannotStartExitCode.
int ReportFailedStart(const GameSession& session);

}  // namespace bistro
