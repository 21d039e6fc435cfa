#include "runner/game_session.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/sqlite_preference_store.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace bistro {
namespace {

TEST(GameSessionTest, AProgressFileLockedByAnotherProcessStopsTheRunAndStaysAsItIs) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "progress.db";
  {
    platform::SqlitePreferenceStore store = platform::SqlitePreferenceStore::Open(path);
    store.SetInt("MoneyAmount", 70);
    ASSERT_TRUE(store.Save());
  }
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
  EXPECT_EQ(platform::ReadFile(path), original);
  EXPECT_TRUE(platform::MovedAsideNames(dir.path()).empty());
}

TEST(GameSessionTest, ADishThatDoesNotCookInTheSceneStopsTheRunBeforeAnythingLoads) {
  testing_support::TempDir dir;
  RunOptions options;
  options.headless = true;
  options.prefsFile = (dir.path() / "progress.db").string();
  options.scene = "HomeScene";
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
