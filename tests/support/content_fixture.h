#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/content_library.h"
#include "temp_dir.h"

namespace testing_support {

/// A content folder of its own per test: write files into it, then load or validate it.
class ContentFolderFixture {
 public:
  ContentFolderFixture() { platform::ContentLibrary::SetRoot(dir_.path()); }
  ~ContentFolderFixture() { platform::ContentLibrary::SetRoot(platform::DefaultContentRoot()); }

  void Write(const std::string& assetPath, const std::string& text) {
    const std::filesystem::path file = dir_.path() / assetPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TempDir dir_;
};

}  // namespace testing_support
