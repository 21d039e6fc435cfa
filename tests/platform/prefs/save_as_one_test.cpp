#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/prefs/stored_value.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

// A run over a real progress file, and a second look at that file as another run would see it.
class SaveAsOneTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore Reopened() const { return SqlitePreferenceStore::Open(path_); }

  testing_support::TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "progress.db";
  Engine engine_{std::make_unique<SqlitePreferenceStore>(
      SqlitePreferenceStore::Open(path_, std::chrono::milliseconds(50)))};
  const StoredInt coins_{"MoneyAmount"};
  const StoredInt stock_{"ButterStock", 3};
};

TEST_F(SaveAsOneTest, TheWritesOfAScopeReachTheFileTogetherAsItEnds) {
  {
    SaveAsOne purchase;
    coins_.Write(85);
    stock_.Write(8);
    EXPECT_FALSE(Reopened().HasKey("MoneyAmount"));
    EXPECT_FALSE(Reopened().HasKey("ButterStock"));
  }
  EXPECT_EQ(Reopened().GetInt("MoneyAmount"), 85);
  EXPECT_EQ(Reopened().GetInt("ButterStock"), 8);
}

TEST_F(SaveAsOneTest, AScopeInsideAnotherLeavesTheSaveToTheOutermost) {
  {
    SaveAsOne make;
    {
      SaveAsOne groceries;
      stock_.Write(2);
    }
    EXPECT_FALSE(Reopened().HasKey("ButterStock"));
    StoredText("CookingDish").Write("Fried Eggs");
  }
  EXPECT_EQ(Reopened().GetInt("ButterStock"), 2);
  EXPECT_EQ(Reopened().GetString("CookingDish"), "Fried Eggs");
}

TEST_F(SaveAsOneTest, ARemovalGoesWithTheScopesOtherWrites) {
  StoredText("CookingDish").Write("Fried Eggs");
  {
    SaveAsOne result;
    StoredText("CookingDish").Remove();
    StoredInt("Fried EggsStars").Write(3);
    EXPECT_TRUE(Reopened().HasKey("CookingDish"));
  }
  EXPECT_FALSE(Reopened().HasKey("CookingDish"));
  EXPECT_EQ(Reopened().GetInt("Fried EggsStars"), 3);
}

// Another process holds the write lock while a purchase saves: the file keeps both old values,
// and the next save that works stores both new ones.
TEST_F(SaveAsOneTest, AScopeWhoseSaveFailsLeavesEveryValueOldUntilTheNextSave) {
  coins_.Write(100);
  {
    FileLockHolder lock(path_, HeldLock::Exclusive);
    ScopedLogCapture log;
    {
      SaveAsOne purchase;
      coins_.Write(85);
      stock_.Write(8);
    }
    EXPECT_TRUE(log.Contains("progress not saved", LogLevel::Error));
  }
  EXPECT_EQ(Reopened().GetInt("MoneyAmount"), 100);
  EXPECT_FALSE(Reopened().HasKey("ButterStock"));
  EXPECT_EQ(coins_.Read(), 85);

  StoredInt("StarsAmount").Write(1);
  EXPECT_EQ(Reopened().GetInt("MoneyAmount"), 85);
  EXPECT_EQ(Reopened().GetInt("ButterStock"), 8);
}

// Three spells: two failed saves in a row, a save that works, one more failure.
TEST_F(SaveAsOneTest, EachSpellOfFailingSavesIsToldOnceAsItBegins) {
  int told = 0;
  engine_.saves().failureNews().Add([&told] { ++told; });
  coins_.Write(1);
  ScopedLogCapture quiet;
  {
    FileLockHolder lock(path_, HeldLock::Exclusive);
    coins_.Write(2);
    coins_.Write(3);
  }
  coins_.Write(4);
  EXPECT_EQ(told, 1);
  {
    FileLockHolder lock(path_, HeldLock::Exclusive);
    coins_.Write(5);
  }
  EXPECT_EQ(told, 2);
  EXPECT_EQ(engine_.saves().timesStartedFailing(), 2);
}

}  // namespace
}  // namespace platform
