/*
 * Starts whole game sessions without a window on a progress file in a temporary directory, then
 * looks at what the start left behind. The outcome of a start is kept in the session and read
 * through start(), so a refused session can still be asked for its message and its engine.
 * HeadlessRun builds the options the scene tests share, and each test has its own directory, so no
 * progress carries over between them.
 */
#include "runner/game_session.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/ads_manager.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "prefs_test_files.h"
#include "shell/splash_scene.h"
#include "sound/sound_manager.h"
#include "temp_dir.h"

namespace bistro {
namespace {

TEST(GameSessionTest, AProgressFileLockedByAnotherProcessStopsTheRunAndStaysAsItIs) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "progress.db";
  {
    // The inner block destroys the store before the lock is taken, so the file holds saved
    // progress and this test's own store is not the one using it.
    platform::SqlitePreferenceStore store = platform::SqlitePreferenceStore::Open(path);
    store.SetInt("MoneyAmount", 70);
    ASSERT_TRUE(store.Save());
  }
  // The lock must be in place before the session is built, because the constructor already tries
  // to start.
  platform::FileLockHolder lock(path, /*exclusive=*/true);
  const std::string original = platform::ReadFile(path);
  RunOptions options;
  options.headless = true;
  options.prefsFile = path.string();

  const GameSession session(options);

  ASSERT_FALSE(session.start());
  EXPECT_NE(session.start().message().find(path.string() + " is in use by another process"),
            std::string::npos)
      << session.start().message();
  EXPECT_NE(ReportFailedStart(session), 0);
  // Comparing the whole content shows that the refused start wrote nothing, and the next check
  // that it did not move the file aside as if it were damaged.
  EXPECT_EQ(platform::ReadFile(path), original);
  EXPECT_TRUE(platform::MovedAsideNames(dir.path()).empty());
}

RunOptions HeadlessRun(const testing_support::TempDir& dir, std::string scene) {
  RunOptions options;
  options.headless = true;
  options.prefsFile = (dir.path() / "progress.db").string();
  options.scene = std::move(scene);
  return options;
}

TEST(GameSessionTest, ASceneOpenedOnItsOwnHasTheFirstScenesManagersButNoSplash) {
  testing_support::TempDir dir;
  GameSession session(HeadlessRun(dir, "HomeScene"));
  ASSERT_TRUE(session.start()) << session.start().message();
  session.RunFrame(1.0f / 60);

  platform::SceneSystem& scenes = session.engine().scenes();
  EXPECT_EQ(scenes.activeSceneName(), "HomeScene");
  ASSERT_NE(SoundManager::Instance(), nullptr);
  ASSERT_NE(AdsManager::Instance(), nullptr);
  EXPECT_EQ(scenes.survivors().FindRoot("SoundManager"), &SoundManager::Instance()->object());
  EXPECT_EQ(scenes.survivors().FindRoot("AdsManager"), &AdsManager::Instance()->object());
  // With the two roots found above, a count of two leaves no room for another surviving object.
  EXPECT_EQ(scenes.survivors().rootCount(), 2u);
  EXPECT_EQ(scenes.FindComponent<SplashScene>(), nullptr);
}

TEST(GameSessionTest, ADishThatDoesNotCookInTheSceneStopsTheRunBeforeAnythingLoads) {
  testing_support::TempDir dir;
  RunOptions options = HeadlessRun(dir, "HomeScene");
  options.dish = "Pancakes";

  GameSession session(options);

  ASSERT_FALSE(session.start());
  EXPECT_EQ(session.start().message(),
            "the dish \"Pancakes\" has no phase in scene \"HomeScene\"; no dish cooks in "
            "\"HomeScene\"");
  EXPECT_EQ(session.engine().scenes().activeSceneName(), "");
}

}  // namespace
}  // namespace bistro
