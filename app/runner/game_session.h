#pragma once

#include "platform/engine/engine.h"
#include "runner/run_options.h"
#include "runner/stdout_log.h"

namespace bistro {

/// One run of the game as the command line set it up: the log on standard output, the engine
/// over the progress file, the content folder, the random seed and the scenes, with the first
/// scene (or the one asked for) loading in the first frame. Frontends drive its frames.
class GameSession {
 public:
  explicit GameSession(const RunOptions& options);

  platform::Engine& engine() { return engine_; }
  void RunFrame(float frameStep) { engine_.RunFrame(frameStep); }

 private:
  StdoutLog log_;
  platform::Engine engine_;
};

}  // namespace bistro
