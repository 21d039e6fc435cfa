#include "platform/prefs/database_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kSecond = 1767225600;

class DatabaseFilesTest : public ::testing::Test {
 protected:
  // A damaged database at the path, with a WAL; both hold the given mark.
  void WriteDamaged(const std::string& mark) const {
    WriteFile(path_, "damaged " + mark);
    WriteFile(path_.string() + "-wal", "wal " + mark);
  }

  fs::path MoveAside() const {
    fs::path movedTo;
    const Status moved = MoveDatabaseAside(path_, kSecond, movedTo);
    EXPECT_TRUE(moved) << moved.message();
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_FALSE(fs::exists(path_.string() + "-wal"));
    return movedTo;
  }

  fs::path Copy(const std::string& suffix) const { return path_.string() + suffix; }

  testing_support::TempDir dir_;
  fs::path path_ = dir_.path() / "progress.db";
};

TEST_F(DatabaseFilesTest, TwoFilesMovedAsideInTheSameSecondBothSurvive) {
  const std::string second = ".corrupt-" + std::to_string(kSecond);
  WriteDamaged("first");
  EXPECT_EQ(MoveAside(), Copy(second));
  WriteDamaged("second");
  EXPECT_EQ(MoveAside(), Copy(second + "-2"));

  EXPECT_EQ(ReadFile(Copy(second)), "damaged first");
  EXPECT_EQ(ReadFile(Copy(second + "-wal")), "wal first");
  EXPECT_EQ(ReadFile(Copy(second + "-2")), "damaged second");
  EXPECT_EQ(ReadFile(Copy(second + "-2-wal")), "wal second");
  EXPECT_EQ(MovedAsideNames(dir_.path()).size(), 4u);
}

// A companion's name alone being taken moves the whole copy on, so no part of an older copy
// is replaced and the moved files keep one name between them.
TEST_F(DatabaseFilesTest, ANameTakenByAnyCompanionIsPassedOver) {
  const std::string second = ".corrupt-" + std::to_string(kSecond);
  WriteFile(Copy(second + "-shm"), "older shm");
  WriteFile(Copy(second + "-2-wal"), "older wal");
  WriteDamaged("new");

  EXPECT_EQ(MoveAside(), Copy(second + "-3"));

  EXPECT_EQ(ReadFile(Copy(second + "-shm")), "older shm");
  EXPECT_EQ(ReadFile(Copy(second + "-2-wal")), "older wal");
  EXPECT_FALSE(fs::exists(Copy(second)));
  EXPECT_EQ(ReadFile(Copy(second + "-3")), "damaged new");
  EXPECT_EQ(ReadFile(Copy(second + "-3-wal")), "wal new");
}

}  // namespace
}  // namespace platform
