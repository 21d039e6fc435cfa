/*
 * Checks how copies of the progress are written, named, read, listed and labelled as files. Each
 * test that touches the disk works in its own temporary folder. Writing must not replace a file
 * that is there, and reading must refuse what cannot be a copy before taking in its content.
 */
#include "platform/prefs/copy_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/prefs/folder_copy_place.h"
#include "platform/prefs/progress_copy.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(CopyFilesTest, ANewFileNeverReplacesOneThereAndLeavesNothingElseBehind) {
  testing_support::TempDir dir;
  const fs::path path = dir.path() / "copy.json";
  WriteFile(path, "the player's own");

  const Status written = WriteNewFile(path, "new");

  ASSERT_FALSE(written);
  EXPECT_EQ(written.message(), "it is already there");
  EXPECT_EQ(ReadFile(path), "the player's own");
  // The one entry is the file that was there before, so the refused write left no partial or
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(CopyFilesTest, ACopyWhoseNameIsTakenGetsTheNextFreeName) {
  testing_support::TempDir dir;
  const fs::path folder = dir.path() / "copies";
  fs::path first, second, third;
  // The folder does not exist yet; the first write has to create it. The path really used comes
  // back in the last argument.
  ASSERT_TRUE(WriteNewCopyFile(folder, "backup-2026-12-01-09-00-00", "1", first));
  ASSERT_TRUE(WriteNewCopyFile(folder, "backup-2026-12-01-09-00-00", "2", second));
  ASSERT_TRUE(WriteNewCopyFile(folder, "backup-2026-12-01-09-00-00", "3", third));

  EXPECT_EQ(first, folder / "backup-2026-12-01-09-00-00.json");
  // Numbering starts at 2, since the plain name counts as the first.
  EXPECT_EQ(second, folder / "backup-2026-12-01-09-00-00-2.json");
  EXPECT_EQ(third, folder / "backup-2026-12-01-09-00-00-3.json");
  EXPECT_EQ(ReadFile(first) + ReadFile(second) + ReadFile(third), "123");
}

TEST(CopyFilesTest, AFileLargerThanACopyIsRefusedFromItsSize) {
  testing_support::TempDir dir;
  const fs::path path = dir.path() / "huge.json";
  WriteFile(path, "{");
  fs::resize_file(path, std::uintmax_t{64} << 30);  // 64 GB, none of it on the disk

  std::string text = "before";
  const Status read = ReadCopyFile(path, text);

  ASSERT_FALSE(read);
  // 64 GB is 64 × 1024 × 1024 = 67108864 KB.
  EXPECT_EQ(read.message(), "it is 67108864 KB, more than a copy can be, 1024 KB");
  // A refused read leaves the caller's text as it was.
  EXPECT_EQ(text, "before");
}

TEST(CopyFilesTest, OnlyAFileIsReadAsACopy) {
  testing_support::TempDir dir;
  const fs::path pipe = dir.path() / "pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // nobody writes it: reading would wait for ever
  std::string text;

  // The kind of file has to be checked before a blocking open or read, or the test would hang
  // here.
  EXPECT_EQ(ReadCopyFile(pipe, text).message(), "it is not a file");
  EXPECT_EQ(ReadCopyFile(dir.path(), text).message(), "it is not a file");
  EXPECT_EQ(ReadCopyFile(dir.path() / "none.json", text).message(), "No such file or directory");
}

TEST(CopyFilesTest, CopiesAreListedNewestFirst) {
  testing_support::TempDir dir;
  const auto now = fs::file_time_type::clock::now();
  const char* names[] = {"b.json", "a.json", "c.json"};
  for (int i = 0; i < 3; ++i) {
    WriteFile(dir.path() / names[i], "{}");
    // Sets the ages by hand, as files written back to back could have nearly equal times: b is
    // three hours old, a two and c one. The expected order c, a, b therefore differs from the
    // order by name.
    fs::last_write_time(dir.path() / names[i], now - std::chrono::hours(3 - i));
  }
  WriteFile(dir.path() / "notes.txt", "not a copy");
  // A folder is left out even when its name ends like a copy's.
  fs::create_directory(dir.path() / "folder.json");

  EXPECT_EQ(
      CopiesIn(dir.path()),
      (std::vector<fs::path>{dir.path() / "c.json", dir.path() / "a.json", dir.path() / "b.json"}));
  // A missing folder counts as one without copies, not as a failure.
  EXPECT_TRUE(CopiesIn(dir.path() / "missing").empty());
}

TEST(CopyFilesTest, ACopyIsLabelledFromTheNameTheGameGaveIt) {
  const LocalDateTime at{2026, 12, 1, 9, 5, 7};
  EXPECT_EQ(CopyFileStem(CopyPurpose::Copy, at), "progress-2026-12-01-09-05-07");
  EXPECT_EQ(CopyFileStem(CopyPurpose::Backup, at), "backup-2026-12-01-09-05-07");
  EXPECT_EQ(CopyLabel("progress-2026-12-01-09-05-07.json"), "Copy of 2026-12-01 09:05:07");
  // The number added to a taken name is dropped from the label. Names that do not fit the pattern
  // exactly, such as one ending in "-x" or lacking the time, are shown whole without their
  // extension.
  EXPECT_EQ(CopyLabel("backup-2026-12-01-09-05-07-2.json"), "Backup of 2026-12-01 09:05:07");
  EXPECT_EQ(CopyLabel("backup-2026-12-01-09-05-07-x.json"), "backup-2026-12-01-09-05-07-x");
  EXPECT_EQ(CopyLabel("progress-2026-12-01.json"), "progress-2026-12-01");
  EXPECT_EQ(CopyLabel("from my phone.json"), "from my phone");
}

}  // namespace
}  // namespace platform
