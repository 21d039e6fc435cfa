#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

const std::string kGarbage = "these bytes are not a database, only crumbs";
constexpr int kPageSize = 4096;

// A store of 200 rows over several pages, with every change checkpointed into the file.
void WriteManyRows(const std::filesystem::path& path) {
  RunSql(path,
         "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL;"
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
         "value NOT NULL) WITHOUT ROWID;"
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
         "INSERT INTO preferences SELECT printf('Key%03d', i), 'string', printf('%0100d', i) "
         "FROM n");
}

// Overwrites the file's last page, which holds the last keys' rows, with bytes no page has.
void DamageLastPage(const std::filesystem::path& path) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(-kPageSize, std::ios::end);
  file << std::string(kPageSize, '\xff');
}

struct CorruptCase {
  const char* name;
  void (*write)(const std::filesystem::path& path);
};

const CorruptCase kCorruptCases[] = {
    {"GarbageBytes", [](const std::filesystem::path& path) { WriteFile(path, kGarbage); }},
    {"DamagedPage",
     [](const std::filesystem::path& path) {
       WriteManyRows(path);
       DamageLastPage(path);
     }},
};

class SqliteCorruptFileTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore Open() const { return SqlitePreferenceStore::Open(path_); }
  std::vector<std::string> MovedAside() const { return MovedAsideNames(dir_.path()); }

  testing_support::TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "progress.db";
};

class CorruptFileRecovery : public SqliteCorruptFileTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileRecovery, MovesTheFileAsideUntouchedAndStartsEmpty) {
  GetParam().write(path_);
  const std::string original = ReadFile(path_);
  ScopedLogCapture log;
  {
    SqlitePreferenceStore store = Open();
    const std::vector<std::string> moved = MovedAside();  // the file, then any companions
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(ReadFile(dir_.path() / moved[0]), original);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(path_.string()));
    EXPECT_TRUE(log.Contains((dir_.path() / moved[0]).string()));

    EXPECT_EQ(store.fileState(), PreferenceFileState::Writable);
    EXPECT_FALSE(store.HasKey("Key000"));
    store.SetInt("MoneyAmount", 40);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(Open().GetInt("MoneyAmount"), 40);
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptFileRecovery, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqliteCorruptFileTest, CompanionFilesMoveWithTheFile) {
  WriteFile(path_, kGarbage);
  WriteFile(path_.string() + "-wal", kGarbage + " wal");
  WriteFile(path_.string() + "-shm", kGarbage + " shm");
  ScopedLogCapture silenced;

  Open();

  const std::vector<std::string> moved = MovedAside();
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[1], moved[0] + "-shm");  // an index SQLite rebuilds, so its bytes may change
  EXPECT_EQ(ReadFile(dir_.path() / moved[2]), kGarbage + " wal");
}

// A game killed while moving a file aside may leave the copy without its WAL: the rows that
// were only in the WAL must be in the copy's main file too.
TEST_F(SqliteCorruptFileTest, TheMovedMainFileAloneHoldsTheRowsOfTheWal) {
  WriteManyRows(path_);
  RunSql(path_, "UPDATE preferences SET value = 'saved last' WHERE key = 'Key000'",
         /*keepWal=*/true);
  DamageLastPage(path_);
  ScopedLogCapture silenced;

  Open();

  const std::vector<std::string> moved = MovedAside();
  ASSERT_FALSE(moved.empty());
  for (const std::string& name : moved) {
    if (name != moved[0]) std::filesystem::remove(dir_.path() / name);
  }
  EXPECT_EQ(QueryRows(dir_.path() / moved[0], "SELECT value FROM preferences WHERE key = 'Key000'"),
            std::vector<std::string>{"saved last"});
}

}  // namespace
}  // namespace platform
