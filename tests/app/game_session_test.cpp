#include "runner/game_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "ads/ads_manager.h"
#include "fault_vfs.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/ui/text.h"
#include "prefs_test_files.h"
#include "shell/screens/menu.h"
#include "shell/screens/screen_contract.h"
#include "shell/splash_scene.h"
#include "sound/sound_manager.h"
#include "temp_dir.h"

namespace bistro {
namespace {

// Another process holds the progress file's write lock (in WAL mode a BEGIN EXCLUSIVE does),
// or keeps readers out too: the run stops before anything loads.
class LockedProgressFile : public ::testing::TestWithParam<platform::HeldLock> {};

TEST_P(LockedProgressFile, StopsTheRunAndStaysAsItIs) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "progress.db";
  {
    platform::SqlitePreferenceStore store = platform::SqlitePreferenceStore::Open(path);
    store.SetInt("MoneyAmount", 70);
    ASSERT_TRUE(store.Save());
  }
  testing_support::FaultVfs vfs;  // the wait for the lock takes no time
  platform::FileLockHolder lock(path, GetParam());
  const std::string original = platform::ReadFile(path);
  RunOptions options;
  options.headless = true;
  options.prefsFile = path.string();

  const GameSession session(options);

  ASSERT_FALSE(session.start());
  EXPECT_NE(session.start().message().find(path.string() + " is in use by another process"),
            std::string::npos)
      << session.start().message();
  EXPECT_EQ(ReportFailedStart(session), kCannotStartExitCode);
  EXPECT_EQ(platform::ReadFile(path), original);
  EXPECT_TRUE(platform::MovedAsideNames(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedProgressFile,
                         ::testing::Values(platform::HeldLock::Exclusive,
                                           platform::HeldLock::ExclusiveMode),
                         [](const auto& test) {
                           return test.param == platform::HeldLock::Exclusive
                                      ? std::string("ExclusiveTransaction")
                                      : std::string("ExclusiveLockingMode");
                         });

RunOptions HeadlessRun(const testing_support::TempDir& dir, std::string scene) {
  RunOptions options;
  options.headless = true;
  options.prefsFile = (dir.path() / "progress.db").string();
  options.scene = std::move(scene);
  return options;
}

// Frames until the scene is the active one, then a second more; false when it never comes.
bool PlayUntilScene(GameSession& session, const std::string& scene) {
  for (int frame = 0; frame < 600; ++frame) {
    session.RunFrame(1.0f / 60);
    if (session.engine().scenes().activeSceneName() != scene) continue;
    for (int more = 0; more < 60; ++more) session.RunFrame(1.0f / 60);
    return true;
  }
  return false;
}

platform::ScreenObject& HomeCanvasAt(GameSession& session, std::string_view path) {
  platform::ScreenObject* canvas = session.engine().scenes().FindObject("Canvas");
  platform::ScreenObject* found = canvas ? canvas->Find(path) : nullptr;
  if (!found) throw std::logic_error("no object Canvas/" + std::string(path));
  return *found;
}

TEST(GameSessionTest, AFullDiskAtStartKeepsProgressAndTheHomeScreenSaysItCannotBeSaved) {
  testing_support::TempDir dir;
  RunOptions options = HeadlessRun(dir, "");
  {
    auto store = platform::SqlitePreferenceStore::Open(options.prefsFile);
    store.SetInt("MoneyAmount", 70);
    ASSERT_TRUE(store.Save());
  }
  testing_support::FaultVfs vfs;
  vfs.Inject(testing_support::kFullDisk);
  platform::ScopedLogCapture log;
  GameSession session(options);
  ASSERT_TRUE(session.start()) << session.start().message();

  ASSERT_TRUE(PlayUntilScene(session, "HomeScene"));

  const auto& message = screen_contract::kPopUpMessage;
  const auto* popUp = HomeCanvasAt(session, message.root).Find<Menu>();
  ASSERT_NE(popUp, nullptr);
  EXPECT_TRUE(popUp->IsOpen());
  EXPECT_EQ(HomeCanvasAt(session, message.title()).Find<platform::Text>()->text,
            "Progress not saved");
  EXPECT_EQ(session.engine().preferences().GetInt("MoneyAmount"), 70);
  EXPECT_TRUE(log.Contains("changes cannot be saved", platform::LogLevel::Error));

  // Once a run: the home screen opened again leaves the message closed.
  session.engine().scenes().LoadScene("HomeScene");
  session.RunFrame(1.0f / 60);
  ASSERT_TRUE(PlayUntilScene(session, "HomeScene"));
  EXPECT_FALSE(HomeCanvasAt(session, message.root).Find<Menu>()->IsOpen());
}

// A new game, from the start of the run through the splash to the home screen (which stores
// the day's gift and the start count in one frame) and the end of the run: the disk is synced
// at most twice, and what the home screen stored is in the file afterwards.
TEST(GameSessionTest, ANewGamesStartToTheHomeScreenSyncsTheDiskAtMostTwice) {
  testing_support::TempDir dir;
  const RunOptions options = HeadlessRun(dir, "");
  testing_support::FaultVfs vfs;  // counts the syncs
  {
    GameSession session(options);
    ASSERT_TRUE(session.start()) << session.start().message();
    ASSERT_TRUE(PlayUntilScene(session, "HomeScene"));
  }
  EXPECT_LE(vfs.calls(testing_support::FileCall::Sync), 2);
  EXPECT_FALSE(std::filesystem::exists(options.prefsFile + "-wal"));
  const auto stored = platform::SqlitePreferenceStore::Open(options.prefsFile);
  EXPECT_EQ(stored.GetInt("appStartedNumber"), 1);
  EXPECT_TRUE(stored.HasKey("DailyRewardClaimed"));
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
