#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Runs SQL on the database at path through a connection of its own. With keepWal, closing it
/// leaves the WAL as it is, as a game killed after a save would.
inline void RunSql(const std::filesystem::path& path, const char* sql, bool keepWal = false) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

/// Every value the query returns, row by row, columns joined with '|'.
inline std::vector<std::string> QueryRows(const std::filesystem::path& path, const char* sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  auto addRow = [](void* out, int count, char** values, char**) {
    std::string row;
    for (int i = 0; i < count; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(db, sql, addRow, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  return rows;
}

/// Whether the name is "progress.db.corrupt-<unix time>" or "...-<unix time>-<n>", with "-wal"
/// or "-shm" or neither.
inline bool IsMovedAsideName(std::string_view name) {
  constexpr std::string_view kPrefix = "progress.db.corrupt-";
  if (!name.starts_with(kPrefix)) return false;
  name.remove_prefix(kPrefix.size());
  if (name.ends_with("-wal") || name.ends_with("-shm")) name.remove_suffix(4);
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return digits(name);
  return digits(name.substr(0, dash)) && digits(name.substr(dash + 1));
}

/// Every moved-aside entry of the folder (IsMovedAsideName), companions included, sorted.
inline std::vector<std::string> MovedAsideNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (IsMovedAsideName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

using Rows = std::vector<std::string>;

/// Every row of the preferences table ("key|kind|value", in key order) as another program reads
/// the file: through the system's own file layer, so no file layer of a test sees the reading.
inline Rows FileRows(const std::filesystem::path& path) {
  Rows rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix");
  auto addRow = [](void* out, int, char** values, char**) {
    static_cast<Rows*>(out)->push_back(std::string(values[0]) + "|" + values[1] + "|" + values[2]);
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(db, "SELECT key, kind, value FROM preferences ORDER BY key", addRow, &rows,
                         nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  return rows;
}

/// How a second connection holds a database.
enum class HeldLock {
  Write,          // BEGIN IMMEDIATE: the write lock; readers still read
  Exclusive,      // BEGIN EXCLUSIVE: in WAL mode the write lock too
  ExclusiveMode,  // locking_mode EXCLUSIVE, then BEGIN EXCLUSIVE: readers are kept out too
};

/// A second connection holding a lock on the file while it lives.
class FileLockHolder {
 public:
  FileLockHolder(const std::filesystem::path& path, HeldLock lock) {
    sqlite3_open(path.c_str(), &db_);
    const char* sql = lock == HeldLock::Write ? "BEGIN IMMEDIATE"
                      : lock == HeldLock::Exclusive
                          ? "BEGIN EXCLUSIVE"
                          : "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE";
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~FileLockHolder() { sqlite3_close(db_); }
  FileLockHolder(const FileLockHolder&) = delete;
  FileLockHolder& operator=(const FileLockHolder&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace platform
