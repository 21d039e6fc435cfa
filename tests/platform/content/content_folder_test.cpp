/*
 * Checks how a content folder treats symbolic links, using real files and links on disk. Links may
 * lead to other places within the folder, and the folder itself may be reached through one, but a
 * path that ends up outside is refused.
 */
#include "platform/content/content_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A content folder with one sprite, reached through `root` (the folder, or a link to it), and a
// file outside it.
class ContentFolderLinksTest : public ::testing::Test {
 protected:
  ContentFolderLinksTest() {
    fs::create_directories(real_ / "sprites");
    std::ofstream(real_ / "sprites/plate.svg") << "<svg/>";
    std::ofstream(dir_.path() / "secret.txt") << "not content";
  }
  void Link(const fs::path& target, const std::string& assetPath) {
    fs::create_symlink(target, real_ / assetPath);
  }

  testing_support::TempDir dir_;
  // Declared after `dir_`, because its initialiser reads that member.
  const fs::path real_ = dir_.path() / "content";
};

TEST_F(ContentFolderLinksTest, ALinkInsideTheFolderIsFollowed) {
  Link(real_ / "sprites/plate.svg", "sprites/dish.svg");
  Link(real_ / "sprites", "pictures");
  const platform::ContentFolder folder(real_);
  EXPECT_EQ(folder.Read("sprites/dish.svg"), "<svg/>");
  EXPECT_EQ(folder.Read("pictures/plate.svg"), "<svg/>");
}

TEST_F(ContentFolderLinksTest, AFolderReachedThroughALinkIsItself) {
  // Comparing a resolved file path with an unresolved root would wrongly refuse this file.
  fs::create_symlink(real_, dir_.path() / "linked");
  const platform::ContentFolder folder(dir_.path() / "linked");
  EXPECT_TRUE(folder.Exists("sprites/plate.svg"));
}

TEST_F(ContentFolderLinksTest, ALinkLeadingOutIsRefused) {
  // One link is itself the outside file; the other is a folder in the middle of the path, leading
  // to the parent of the content folder.
  Link(dir_.path() / "secret.txt", "sprites/secret.svg");
  Link(dir_.path(), "sprites/up");
  const platform::ContentFolder folder(real_);
  for (const char* path : {"sprites/secret.svg", "sprites/up/secret.txt"}) {
    EXPECT_FALSE(folder.Resolve(path)) << path;
    EXPECT_FALSE(folder.Exists(path)) << path;
    EXPECT_FALSE(folder.Read(path)) << path;
  }
}

}  // namespace
