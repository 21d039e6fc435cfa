/*
 * Checks how the store treats rows and tables that it cannot read. The files are built with raw
 * SQL and then opened through the store, and the odd rows are read back with a direct query, so
 * the check does not depend on the store's own reading. A row it cannot read costs a warning and
 * survives later saves, while a table with foreign columns makes the whole file unusable and
 * leaves its bytes alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

// The value column has no declared type, so SQLite stores what it is given without converting it:
// 'five' stays text and 2.5 stays a real even in a row of kind 'int'.
constexpr const char* kOurTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT "
    "NULL) WITHOUT ROWID";
constexpr const char* kNewerTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT "
    "NULL, changed INTEGER) WITHOUT ROWID";

// Each file holds a good row and a row 'Odd' this game cannot read.
struct UnreadableRowCase {
  const char* name;
  const char* table;
  // Pasted after VALUES, so a row needs as many values as its table has columns: three for
  // kOurTable, four for kNewerTable.
  const char* rows;
};

// 4294967296 is 2 to the power of 32, whose low 32 bits are zero: a read that just cut it down to
// an int would yield 0 instead of noticing the overflow.
const UnreadableRowCase kUnreadableRowCases[] = {
    {"IntHoldingText", kOurTable, "('MoneyAmount', 'int', 40), ('Odd', 'int', 'five')"},
    {"IntHoldingAReal", kOurTable, "('MoneyAmount', 'int', 40), ('Odd', 'int', 2.5)"},
    {"IntBeyond32Bits", kOurTable, "('MoneyAmount', 'int', 40), ('Odd', 'int', 4294967296)"},
    {"StringHoldingAnInteger", kOurTable, "('MoneyAmount', 'int', 40), ('Odd', 'string', 7)"},
    {"KindFromANewerVersion", kOurTable, "('MoneyAmount', 'int', 40), ('Odd', 'real', 0.5)"},
    {"ExtraColumnFromANewerVersion", kNewerTable,
     "('MoneyAmount', 'int', 40, 1700000000), ('Odd', 'list', '[1, 2]', 1700000001)"},
};

// The typeof column reveals a value rewritten in another storage class even where its text looks
// the same, such as 7 and '7'.
constexpr const char* kOddRow =
    "SELECT kind, value, typeof(value) FROM preferences WHERE key = 'Odd'";

class SqliteRowReadingTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore Open() const { return SqlitePreferenceStore::Open(path_); }

  testing_support::TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "progress.db";
};

class UnreadableRow : public SqliteRowReadingTest,
                      public ::testing::WithParamInterface<UnreadableRowCase> {};

TEST_P(UnreadableRow, IsSkippedWithAWarningAndKeptWhileTheOtherRowsLoad) {
  const UnreadableRowCase& file = GetParam();
  RunSql(path_,
         (std::string(file.table) + "; INSERT INTO preferences VALUES " + file.rows).c_str());
  // Taken before the store opens, to compare with the row after a save.
  const std::vector<std::string> oddRow = QueryRows(path_, kOddRow);
  ScopedLogCapture log;
  {
    SqlitePreferenceStore store = Open();
    EXPECT_EQ(store.fileState(), PreferenceFileState::Writable);
    EXPECT_EQ(store.GetInt("MoneyAmount"), 40);
    EXPECT_FALSE(store.HasKey("Odd"));
    EXPECT_TRUE(log.Contains("'Odd'", LogLevel::Warning));
    store.SetInt("MoneyAmount", 55);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_TRUE(MovedAsideNames(dir_.path()).empty());
  // The store does not have 'Odd' in memory, so a save that rewrote the table from memory would
  // lose the row.
  EXPECT_EQ(QueryRows(path_, kOddRow), oddRow);
  EXPECT_EQ(Open().GetInt("MoneyAmount"), 55);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableRow, ::testing::ValuesIn(kUnreadableRowCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The table has the expected name but other columns. That is no damage, so the file is neither
// moved aside nor given a new table, and the log names the columns found.
TEST_F(SqliteRowReadingTest, ATableThatIsNotOursIsLeftUntouched) {
  RunSql(path_,
         "CREATE TABLE preferences (name TEXT, amount INTEGER);"
         "INSERT INTO preferences VALUES ('MoneyAmount', 5)");
  const std::string original = ReadFile(path_);
  ScopedLogCapture log;

  SqlitePreferenceStore store = Open();
  store.SetInt("MoneyAmount", 30);

  EXPECT_EQ(store.fileState(), PreferenceFileState::Unusable);
  EXPECT_EQ(store.GetInt("MoneyAmount"), 30);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("(name,amount)", LogLevel::Error));
  EXPECT_TRUE(MovedAsideNames(dir_.path()).empty());
  EXPECT_EQ(ReadFile(path_), original);
}

}  // namespace
}  // namespace platform
