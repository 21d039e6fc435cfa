#include "platform/prefs/stored_value.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

// A run over a real progress file, and a second look at that file as another run would see it.
class StoredValueTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore Reopened() const { return SqlitePreferenceStore::Open(path_); }
  PreferenceStore& store() { return engine_.preferences(); }

  // The order matters: the path needs the folder, and the engine's store is opened on the path.
  testing_support::TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "progress.db";
  // A short wait for locks at open; saves never wait.
  Engine engine_{std::make_unique<SqlitePreferenceStore>(
      SqlitePreferenceStore::Open(path_, std::chrono::milliseconds(50)))};
};

TEST_F(StoredValueTest, ReadsTheFallBackUntilTheKeyHoldsAValueOfItsKind) {
  const StoredInt stars("SoupStars", 2);
  const StoredText unlocked("OvenUNLOCKED");
  EXPECT_FALSE(stars.Stored());
  EXPECT_EQ(stars.Read(), 2);
  EXPECT_EQ(unlocked.Read(), "");

  store().SetString("SoupStars", "three");
  store().SetInt("OvenUNLOCKED", 1);
  // Stored asks only whether the key exists, so it is true for a value of the wrong kind, while
  // Read still gives the fallback 2.
  EXPECT_TRUE(stars.Stored());
  EXPECT_EQ(stars.Read(), 2);
  EXPECT_TRUE(unlocked.Stored());
  EXPECT_EQ(unlocked.Read(), "");

  // A stored 0 counts as a value and must not be taken for a missing one.
  store().SetInt("SoupStars", 0);
  EXPECT_EQ(stars.Read(), 0);
}

TEST_F(StoredValueTest, EveryWriteReachesTheFileAtOnce) {
  StoredInt("EggStock").Write(7);
  StoredText("OvenUNLOCKED").Write("yes");
  const SqlitePreferenceStore reopened = Reopened();
  EXPECT_EQ(reopened.GetInt("EggStock"), 7);
  EXPECT_EQ(reopened.GetString("OvenUNLOCKED"), "yes");
}

TEST_F(StoredValueTest, AFailedSaveIsLoggedAndTheValueGoesWithTheNextSave) {
  const StoredInt coins("MoneyAmount");
  {
    sqlite3* other = nullptr;
    sqlite3_open(path_.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);  // holds the write lock
    ScopedLogCapture log;
    coins.Write(60);
    EXPECT_TRUE(log.Contains("progress not saved", LogLevel::Error));
    // Closing the connection rolls its open transaction back and frees the write lock.
    sqlite3_close(other);
  }
  EXPECT_EQ(coins.Read(), 60);
  EXPECT_FALSE(Reopened().HasKey("MoneyAmount"));
  // Writing a different key saves everything still pending, so the 60 from the failed save reaches
  // the file too.
  StoredInt("StarsAmount").Write(4);
  EXPECT_EQ(Reopened().GetInt("MoneyAmount"), 60);
}

// Another process holds the write lock through several writes: the first failed save is
// logged and the others are not, and the save that works again says so and stores them all.
TEST_F(StoredValueTest, AStoreThatStaysLockedIsLoggedOnceUntilASaveWorks) {
  const StoredInt coins("MoneyAmount");
  ScopedLogCapture log;
  {
    FileLockHolder lock(path_, HeldLock::Exclusive);
    for (int amount = 1; amount <= 5; ++amount) coins.Write(amount);
  }
  StoredInt("StarsAmount").Write(4);

  const auto failures = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
    return line.message.find("progress not saved") != std::string::npos;
  });
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(log.Contains("progress saved again", LogLevel::Info));
  const SqlitePreferenceStore reopened = Reopened();
  EXPECT_EQ(reopened.GetInt("MoneyAmount"), 5);
  EXPECT_EQ(reopened.GetInt("StarsAmount"), 4);
}

}  // namespace
}  // namespace platform
