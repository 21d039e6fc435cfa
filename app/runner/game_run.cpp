/*
 * Runs the game without a window, in fixed steps of a sixtieth of a second, until the engine's
 * clock reaches the wanted time.
 */
#include "runner/game_run.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/prefs/default_preferences_path.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "runner/game_scenes.h"
#include "runner/stdout_log.h"

namespace bistro {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

std::unique_ptr<platform::PreferenceStore> OpenPreferences(const RunOptions& options) {
  const std::filesystem::path path = options.prefsFile.empty()
                                         ? platform::DefaultPreferencesPath()
                                         : std::filesystem::path(options.prefsFile);
  return std::make_unique<platform::SqlitePreferenceStore>(
      platform::SqlitePreferenceStore::Open(path));
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  StdoutLog log;
  platform::Engine engine(OpenPreferences(options));
  // Subscribed before the first scene is asked for, so that its load is printed too.
  engine.scenes().SubscribeSceneLoaded([&engine](const std::string& name) {
    StdoutLog::PrintSceneLoad(engine.clock().time(), name);
  });
  RegisterGameScenes(engine.scenes());
  engine.scenes().LoadScene(kFirstScene);
  // The loop's 1e-9 absorbs rounding in the summed clock: a time a hair short of the end does not
  // cost an extra frame.
  const double seconds = options.seconds.value_or(60.0);
  while (engine.clock().time() + 1e-9 < seconds) engine.RunFrame(kHeadlessFrame);
  return 0;
}

}  // namespace bistro
