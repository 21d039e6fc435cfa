/*
 * Carries out the two progress-copy commands without running a frame of the game. Each opens the
 * progress file through a ProgressRun, gives up with InUse when another process holds it, and
 * reports any other failure as one line on standard error and exit code 1. An export goes from the
 * progress to text to a new file. An import goes the other way, and each of its steps runs only if
 * the one before it succeeded.
 */
#include "runner/copy_commands.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/content/content_folder.h"
#include "platform/content/content_library.h"
#include "platform/engine/engine.h"
#include "platform/prefs/copy_files.h"
#include "platform/prefs/folder_copy_place.h"
#include "platform/prefs/progress_saves.h"
#include "runner/game_session.h"
#include "runner/quoted_value.h"
#include "shell/progress_copies.h"

namespace bistro {
namespace {

// What the progress file's opening and the save say goes to standard error; the rest of the
// game's log is not a command's business.
class ErrorLines : public platform::LogSink {
 public:
  ErrorLines() { platform::DebugLog::AddSink(this); }
  ~ErrorLines() override { platform::DebugLog::RemoveSink(this); }
  ErrorLines(const ErrorLines&) = delete;
  ErrorLines& operator=(const ErrorLines&) = delete;

  void Write(const platform::LogLine& line) override {
    if (line.level == platform::LogLevel::Info) return;
    // The temporary string gives fprintf a terminated text and lives until the call has returned.
    std::fprintf(stderr, "%s: %s\n", std::string(platform::LogLevelName(line.level)).c_str(),
                 line.message.c_str());
  }
};

// The progress file under a run of the engine, with the content's catalogue and the copies
// folder beside it, as the game has them.
class ProgressRun {
 public:
  explicit ProgressRun(const RunOptions& options)
      : path_(ProgressFile(options)),
        copies_(platform::CopiesFolderFor(path_)),
        engine_(OpenProgressFile(path_, start_)) {
    // This body runs even when the file was refused, so callers must look at start() before they
    // use the run.
    engine_.SetCopyPlace(&copies_);
    platform::ContentLibrary::SetRoot(options.contentDir.empty()
                                          ? platform::DefaultContentRoot()
                                          : std::filesystem::path(options.contentDir));
  }
  // The engine was given a bare pointer to copies_, so it is withdrawn before the members are
  // destroyed.
  ~ProgressRun() { engine_.SetCopyPlace(nullptr); }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  const platform::Status& start() const { return start_; }
  const std::filesystem::path& path() const { return path_; }
  std::size_t keys() { return engine_.preferences().AllValues().size(); }

 private:
  // The order of these members matters, as they are built from the top down. errors_ comes first
  // so that it hears what opening the file logs. start_ comes before engine_, whose initializer
  // writes the refusal into it; declared later, its own Ok would overwrite that refusal.
  ErrorLines errors_;
  std::filesystem::path path_;
  platform::Status start_ = platform::Status::Ok();
  platform::FolderCopyPlace copies_;
  platform::Engine engine_;
};

int Refuse(const char* command, const std::string& what, const std::string& why) {
  std::fprintf(stderr, "%s: %s: %s\n", command, what.c_str(), why.c_str());
  return 1;
}

int InUse(const ProgressRun& run) {
  std::fprintf(stderr, "%s\n", run.start().message().c_str());
  return kCannotStartExitCode;
}

}  // namespace

int RunExport(const RunOptions& options, const std::string& file) {
  ProgressRun run(options);
  if (!run.start()) return InUse(run);
  const std::string text = progress_copy::WriteProgress();
  // The text is complete before the file is created, and the key count below is printed only once
  // the write has succeeded.
  if (platform::Status written = platform::WriteNewFile(file, text); !written) {
    return Refuse("export", Quoted(file) + " was not written", written.message());
  }
  std::printf("saved a copy of the progress in %s (%zu keys)\n", file.c_str(), run.keys());
  return 0;
}

int RunImport(const RunOptions& options, const std::string& file) {
  const std::string what = Quoted(file) + " was not loaded";
  std::string text;
  // The copy is read before the progress file is opened, so an unreadable FILE ends the command
  // without touching the progress.
  if (platform::Status read = platform::ReadCopyFile(file, text); !read) {
    return Refuse("import", what, read.message());
  }
  ProgressRun run(options);
  if (!run.start()) return InUse(run);
  platform::PreferenceValues values;
  std::string backup;
  // `loaded` keeps the first failure: a copy that fails Check never reaches Load, and its message
  // is the one printed.
  platform::Status loaded = progress_copy::Check(text, values);
  if (loaded) loaded = progress_copy::Load(values, backup);
  // The result of the save is asked for separately, so success is printed only when both Load and
  // the save report Ok.
  if (loaded) loaded = platform::LatestSave();
  if (!loaded) return Refuse("import", what + "; the progress is as it was", loaded.message());
  std::printf("kept a backup of the progress in %s\n", backup.c_str());
  std::printf("loaded %s as the progress in %s (%zu keys)\n", Quoted(file).c_str(),
              run.path().c_str(), run.keys());
  return 0;
}

}  // namespace bistro
