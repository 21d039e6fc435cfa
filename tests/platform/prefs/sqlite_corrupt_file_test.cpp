#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "temp_dir.h"

namespace platform {
namespace {

const std::string kGarbage = "these bytes are not a database, only crumbs";

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteDatabase(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct CorruptCase {
  const char* name;
  void (*write)(const std::filesystem::path& path);
};

const CorruptCase kCorruptCases[] = {
    {"GarbageBytes", [](const std::filesystem::path& path) { WriteFile(path, kGarbage); }},
    {"WrongTableShape",
     [](const std::filesystem::path& path) {
       WriteDatabase(path,
                     "CREATE TABLE preferences (name TEXT, amount INTEGER);"
                     "INSERT INTO preferences VALUES ('MoneyAmount', 5)");
     }},
    {"ValueOfTheWrongKind",
     [](const std::filesystem::path& path) {
       WriteDatabase(path,
                     "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind TEXT, value);"
                     "INSERT INTO preferences VALUES ('MoneyAmount', 'int', 'five')");
     }},
};

class SqliteCorruptFileTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore Open() const { return SqlitePreferenceStore::Open(path_); }

  // Every "progress.db.corrupt-<unix time>" entry of the folder, companions included.
  std::vector<std::string> MovedAsideNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (std::regex_match(name, std::regex(R"(progress\.db\.corrupt-\d+(-wal|-shm)?)"))) {
        names.push_back(name);
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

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
    const std::vector<std::string> moved = MovedAsideNames();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(dir_.path() / moved[0]), original);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(path_.string()));
    EXPECT_TRUE(log.Contains((dir_.path() / moved[0]).string()));

    EXPECT_FALSE(store.HasKey("MoneyAmount"));
    store.SetInt("MoneyAmount", 40);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(Open().GetInt("MoneyAmount"), 40);
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptFileRecovery, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteCorruptFileTest, CompanionFilesMoveWithTheFile) {
  WriteFile(path_, kGarbage);
  WriteFile(path_.string() + "-wal", kGarbage + " wal");
  WriteFile(path_.string() + "-shm", kGarbage + " shm");
  ScopedLogCapture silenced;

  Open();

  const std::vector<std::string> moved = MovedAsideNames();
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[1], moved[0] + "-shm");  // an index SQLite rebuilds, so its bytes may change
  EXPECT_EQ(ReadFile(dir_.path() / moved[2]), kGarbage + " wal");
}

}  // namespace
}  // namespace platform
