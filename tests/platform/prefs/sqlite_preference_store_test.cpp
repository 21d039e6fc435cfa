/*
 * Takes a store through change, save and reopen, the cycle progress goes through between two runs.
 * A first store closes at the end of its scope and a second opens on the same path, so what the
 * second one reads must come from the file and not from memory. The last two tests make saves
 * fail, once through a lock that goes away and once through a path where no file can be created.
 */
#include "platform/prefs/sqlite_preference_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/log/debug_log.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

using namespace std::string_literals;

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  // A short wait for locks at open; saves never wait.
  SqlitePreferenceStore Open() const {
    return SqlitePreferenceStore::Open(path_, std::chrono::milliseconds(50));
  }

  testing_support::TempDir dir_;
  // The folders do not exist yet: opening creates them.
  std::filesystem::path path_ = dir_.path() / "data" / "tiny-bistro" / "progress.db";
};

TEST_F(SqlitePreferenceStoreTest, SavedChangesSurviveAReopen) {
  {
    SqlitePreferenceStore store = Open();
    store.SetInt("MoneyAmount", 120);
    store.SetInt("TomatoStock", 3);
    store.SetString("DRCurrentDay", "2");
    ASSERT_TRUE(store.Save());
    // The second save covers three changes to keys already in the file: a new value, a removal,
    // and a switch of kind from the string "2" to the int 3.
    store.SetInt("MoneyAmount", 95);
    store.DeleteKey("TomatoStock");
    store.SetInt("DRCurrentDay", 3);
    ASSERT_TRUE(store.Save());
  }
  const SqlitePreferenceStore reopened = Open();
  EXPECT_EQ(reopened.GetInt("MoneyAmount"), 95);
  EXPECT_FALSE(reopened.HasKey("TomatoStock"));
  EXPECT_EQ(reopened.GetInt("DRCurrentDay"), 3);
  // The int replaced the string, so asking for a string gives the fallback and not the old "2".
  EXPECT_EQ(reopened.GetString("DRCurrentDay", "none"), "none");
}

TEST_F(SqlitePreferenceStoreTest, UnsavedChangesAreLostOnReopen) {
  {
    SqlitePreferenceStore store = Open();
    store.SetInt("MoneyAmount", 120);
    store.SetString("TutorialDone", "AA");
    ASSERT_TRUE(store.Save());
    // One key changed, one removed and one added, then the scope ends without Save: closing the
    // store must not write them.
    store.SetInt("MoneyAmount", 0);
    store.DeleteKey("TutorialDone");
    store.SetInt("StarsAmount", 9);
  }
  const SqlitePreferenceStore reopened = Open();
  EXPECT_EQ(reopened.GetInt("MoneyAmount"), 120);
  EXPECT_EQ(reopened.GetString("TutorialDone"), "AA");
  EXPECT_FALSE(reopened.HasKey("StarsAmount"));
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreStoredVerbatim) {
  // Quotes and semicolons would break a statement built by pasting text together. The s suffix
  // keeps the zero byte: "nul\0inside"s has 10 characters, where a plain literal would end after
  // 3.
  const std::pair<std::string, std::string> entries[] = {
      {"it's", "\"quoted\""},
      {"a;b", "x'; DROP TABLE preferences; --"},
      {"Crème brûléeStars", "ünïcødé"},
      {"", "empty key"},
      {"nul\0inside"s, "nul\0inside too"s},
  };
  {
    SqlitePreferenceStore store = Open();
    for (const auto& [key, value] : entries) store.SetString(key, value);
    ASSERT_TRUE(store.Save());
  }
  const SqlitePreferenceStore reopened = Open();
  for (const auto& [key, value] : entries) EXPECT_EQ(reopened.GetString(key), value) << key;
  // A key cut off at its zero byte would turn up under this name.
  EXPECT_FALSE(reopened.HasKey("nul"));
}

TEST_F(SqlitePreferenceStoreTest, FailedSaveReportsWhyAndKeepsTheChanges) {
  SqlitePreferenceStore store = Open();
  store.SetInt("MoneyAmount", 60);
  // This key was not stored before, so the pending removal has no row to delete, and the save must
  // still succeed.
  store.DeleteKey("TutorialDone");
  {
    FileLockHolder lock(path_, HeldLock::Write);
    const Status saved = store.Save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("database is locked"), std::string::npos) << saved.message();
  }
  // Nothing is set again after the failure, so the 60 read below can come only from changes the
  // failed save kept.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Open().GetInt("MoneyAmount"), 60);
}

TEST_F(SqlitePreferenceStoreTest, UnusableLocationKeepsTheStoreInMemory) {
  // Creates just the "data" folder. The next line puts a file named "tiny-bistro" in it, so the
  // folder that should hold progress.db cannot be made.
  std::filesystem::create_directories(path_.parent_path().parent_path());
  std::ofstream(path_.parent_path()) << "a file where the folder should be";
  ScopedLogCapture log;

  SqlitePreferenceStore store = Open();
  store.SetInt("MoneyAmount", 30);

  EXPECT_EQ(store.GetInt("MoneyAmount"), 30);
  const Status saved = store.Save();
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.message(), "");
  EXPECT_TRUE(log.Contains(path_.string(), LogLevel::Error));
}

}  // namespace
}  // namespace platform
