/*
 * Runs the same tests over the in-memory and the SQLite store, so code that uses PreferenceStore
 * can work with either. A backend struct builds the concrete store, the fixture makes a fresh
 * backend for each test, and the tests see it only through a reference to the base type.
 */
#include <gtest/gtest.h>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "temp_dir.h"

namespace platform {
namespace {

struct MemoryBackend {
  MemoryPreferenceStore store;
};

struct SqliteBackend {
  // Must stay before the store: members are built in this order and Open needs the folder's path.
  // Destruction runs the other way, so the store goes before its folder.
  testing_support::TempDir dir;
  SqlitePreferenceStore store = SqlitePreferenceStore::Open(dir.path() / "progress.db");
};

template <typename Backend>
class PreferenceStoreContract : public ::testing::Test {
 protected:
  Backend backend_;
  // Refers into backend_, so it has to be declared after it.
  PreferenceStore& store_ = backend_.store;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreContract, Backends);

TYPED_TEST(PreferenceStoreContract, AbsentKeysGiveTheFallBack) {
  // In a typed test the fixture is a dependent base class, so its members are found only through
  // this.
  PreferenceStore& store = this->store_;
  EXPECT_FALSE(store.HasKey("MoneyAmount"));
  EXPECT_EQ(store.GetInt("MoneyAmount"), 0);
  EXPECT_EQ(store.GetInt("MoneyAmount", 250), 250);
  EXPECT_EQ(store.GetString("TutorialDone"), "");
  EXPECT_EQ(store.GetString("TutorialDone", "no"), "no");
}

TYPED_TEST(PreferenceStoreContract, SetValuesReadBackAndOverwrite) {
  PreferenceStore& store = this->store_;
  store.SetInt("MoneyAmount", -40);
  store.SetString("TutorialDone", "AA");
  store.SetInt("StarsAmount", 3);
  store.SetInt("StarsAmount", 7);
  EXPECT_TRUE(store.HasKey("MoneyAmount"));
  EXPECT_TRUE(store.HasKey("TutorialDone"));
  EXPECT_EQ(store.GetInt("MoneyAmount", 1), -40);
  EXPECT_EQ(store.GetString("TutorialDone"), "AA");
  EXPECT_EQ(store.GetInt("StarsAmount"), 7);
  EXPECT_TRUE(store.Save());
}

TYPED_TEST(PreferenceStoreContract, DeletedKeyIsAbsent) {
  PreferenceStore& store = this->store_;
  store.SetInt("TomatoStock", 5);
  store.DeleteKey("TomatoStock");
  // Deleting a key that was never set must do no harm.
  store.DeleteKey("NeverSet");
  EXPECT_FALSE(store.HasKey("TomatoStock"));
  EXPECT_EQ(store.GetInt("TomatoStock", 2), 2);
}

TYPED_TEST(PreferenceStoreContract, ReadingTheOtherKindGivesTheFallBack) {
  PreferenceStore& store = this->store_;
  store.SetInt("appStartedNumber", 4);
  store.SetString("RateNoThanks", "clicked");
  // Neither read converts: the int 4 does not come back as the text "4".
  EXPECT_EQ(store.GetString("appStartedNumber", "none"), "none");
  EXPECT_EQ(store.GetInt("RateNoThanks", -1), -1);

  store.SetString("appStartedNumber", "4");  // a write of the other kind replaces the value
  EXPECT_EQ(store.GetString("appStartedNumber"), "4");
  EXPECT_EQ(store.GetInt("appStartedNumber", -1), -1);
}

}  // namespace
}  // namespace platform
