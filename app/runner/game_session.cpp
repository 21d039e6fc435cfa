/*
 * Sets up one run of the engine and brings it as far as a built first scene. Both constructors
 * give the engine its store and then go through Start, which configures the content, the random
 * seed and the scenes before OpenFirstScene prepares and loads the chosen one. Whatever goes wrong
 * ends up in start_, which a frontend has to check before it drives frames. ProgressFile and
 * OpenProgressFile stand apart from the session so that a command can open the same progress
 * without a game.
 */
#include "runner/game_session.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/content/content_library.h"
#include "platform/device/random_source.h"
#include "platform/prefs/default_preferences_path.h"
#include "platform/prefs/folder_copy_place.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "runner/first_scene_survivors.h"
#include "runner/game_scenes.h"
#include "runner/quoted_value.h"
#include "runner/test_dish.h"
#include "runner/test_grades.h"

namespace bistro {
namespace {

platform::Status UnknownScene(const std::string& name, const platform::SceneSystem& scenes) {
  std::string known;
  for (const std::string& scene : scenes.registeredNames()) {
    known += (known.empty() ? "" : ", ") + scene;
  }
  const auto folder = platform::ContentLibrary::Folder().root() / "scenes";
  return platform::Status::Error("no scene " + Quoted(name) + " in " + folder.string() +
                                 "; the scenes are: " + known);
}

}  // namespace

// OpenProgressFile writes a refusal into start_ while engine_ is being built. That works because
// start_ is declared earlier and already holds its Ok by then.
GameSession::GameSession(const RunOptions& options)
    : copies_(std::make_unique<platform::FolderCopyPlace>(
          platform::CopiesFolderFor(ProgressFile(options)))),
      engine_(OpenProgressFile(ProgressFile(options), start_)) {
  Start(options);
}

// No file is opened here, so start_ is still Ok and Start runs in full. A null `copies` is allowed
// and leaves the engine with no copy place.
GameSession::GameSession(const RunOptions& options,
                         std::unique_ptr<platform::PreferenceStore> preferences,
                         std::unique_ptr<platform::CopyPlace> copies)
    : copies_(std::move(copies)), engine_(std::move(preferences)) {
  Start(options);
}

GameSession::~GameSession() {
  // Takes back the bare pointer before copies_, which owns the place, is destroyed.
  engine_.SetCopyPlace(nullptr);
}

void GameSession::Start(const RunOptions& options) {
  // A refused progress file ends the setup here, before content is read or a scene is built.
  if (!start_) return;
  engine_.SetCopyPlace(copies_.get());
  // The root must be set before RegisterGameScenes, which registers the scene files of that
  // folder.
  platform::ContentLibrary::SetRoot(options.contentDir.empty()
                                        ? platform::DefaultContentRoot()
                                        : std::filesystem::path(options.contentDir));
  // Seeded before the first scene is built, so that random draws made while building it repeat
  // with the seed too.
  if (options.seed) engine_.random().Seed(*options.seed);
  // Subscribed before OpenFirstScene, or the first load would go unprinted. The callback keeps
  // `this`, which stays valid as the session can be neither copied nor moved.
  engine_.scenes().SubscribeSceneLoaded(
      [this](const std::string& name) { StdoutLog::PrintSceneLoad(engine_.clock().time(), name); });
  RegisterGameScenes(engine_.scenes());
  start_ = OpenFirstScene(options);
}

platform::Status GameSession::OpenFirstScene(const RunOptions& options) {
  platform::SceneSystem& scenes = engine_.scenes();
  const std::string firstScene = options.scene.empty() ? kFirstScene : options.scene;
  // Checked first, so an unknown name is reported before the cooking state is changed or survivors
  // are added.
  if (!scenes.IsRegistered(firstScene)) return UnknownScene(firstScene, scenes);
  // Grades take precedence over a plain test dish. With neither grades nor a scene asked for, the
  // cooking state is left alone.
  if (!options.grades.empty()) {
    std::string error;
    const std::optional<TestGrades> grades = ReadTestGrades(options.grades, error);
    if (!grades) return platform::Status::Error("--grades: " + error);
    if (platform::Status dish = PrepareEndScreenDish(options.dish, *grades); !dish) return dish;
  } else if (!options.scene.empty()) {
    if (platform::Status dish = PrepareTestDish(options.scene, options.dish); !dish) return dish;
  }
  // A scene opened on its own still sounds and shows videos as it does inside the game.
  if (firstScene != kFirstScene) {
    if (platform::Status kept = AdoptFirstSceneSurvivors(scenes); !kept) return kept;
  }
  // Built now rather than in the first frame, so a first scene that fails to build stops the run.
  scenes.LoadScene(firstScene);
  scenes.PerformPendingLoad();
  // Success is judged by which scene is active after the load, not by a result of the two calls
  // above.
  if (scenes.activeSceneName() == firstScene) return platform::Status::Ok();
  return platform::Status::Error("the first scene " + Quoted(firstScene) +
                                 " failed to load; the log names its problems");
}

// A progress file another copy of the game holds locked is refused: playing on it would save
// nowhere, or over the other copy's progress.
std::unique_ptr<platform::PreferenceStore> OpenProgressFile(const std::filesystem::path& path,
                                                            platform::Status& start) {
  auto store = std::make_unique<platform::SqlitePreferenceStore>(
      platform::SqlitePreferenceStore::Open(path));
  // Only this state sets `start`. The store is returned all the same, because the engine needs one
  // to be constructed, so the caller must check `start` before using it.
  if (store->fileState() == platform::PreferenceFileState::InUse) {
    start = platform::Status::Error("the progress file " + path.string() +
                                    " is in use by another process (" + store->fileError() +
                                    "); close the other copy of the game and try again");
  }
  return store;
}

std::filesystem::path ProgressFile(const RunOptions& options) {
  return options.prefsFile.empty() ? platform::DefaultPreferencesPath()
                                   : std::filesystem::path(options.prefsFile);
}

int ReportFailedStart(const GameSession& session) {
  std::fprintf(stderr, "%s\n", session.start().message().c_str());
  return kCannotStartExitCode;
}

}  // namespace bistro
