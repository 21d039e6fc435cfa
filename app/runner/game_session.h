#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/status.h"
#include "platform/engine/engine.h"
#include "platform/prefs/copy_place.h"
#include "runner/run_options.h"
#include "runner/stdout_log.h"

namespace bistro {

/// One run of the game as the command line set it up: the log on standard output, the engine
/// over the progress file with its copies in the folder beside it (FolderCopyPlace), the
/// content folder, the random seed and the scenes, with the first
/// scene built before the first frame. A scene asked for instead gets the first scene's
/// survivors (the sound and ads managers) and a dish to cook where it plays a phase, and
/// its load is the run's first. Frontends drive its frames.
class GameSession {
 public:
  explicit GameSession(const RunOptions& options);
  /// The same over a progress store of the frontend's own (the browser's storage), with its
  /// own place for copies, or none.
  GameSession(const RunOptions& options, std::unique_ptr<platform::PreferenceStore> preferences,
              std::unique_ptr<platform::CopyPlace> copies);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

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
  std::unique_ptr<platform::CopyPlace> copies_;      // outlives the engine, which may use it
  platform::Engine engine_;
};

/// For a session that cannot start: prints why to standard error and returns the run's exit
/// code, kCannotStartExitCode.
int ReportFailedStart(const GameSession& session);

/// The progress file the options name: --prefs, or the user's data folder's.
std::filesystem::path ProgressFile(const RunOptions& options);

/// The store of the progress file at path, as every run opens it; a file another process holds
/// locked sets `start` to why the run cannot use it.
std::unique_ptr<platform::PreferenceStore> OpenProgressFile(const std::filesystem::path& path,
                                                            platform::Status& start);

}  // namespace bistro
