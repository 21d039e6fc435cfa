#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder that holds the authored content. Every asset path is relative to it, whichever
/// file names it, and must stay inside it.
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  /// The file an asset path names, or nullopt when the path is absolute or leaves the folder.
  std::optional<std::filesystem::path> Resolve(std::string_view assetPath) const;
  /// The normalised form of an asset path ("sprites/./a.svg" gives "sprites/a.svg"), or nullopt
  /// when it is absolute or leaves the folder ("../a.svg").
  static std::optional<std::string> Normalize(std::string_view assetPath);
  bool Exists(std::string_view assetPath) const;
  /// The text of an asset file, or nullopt when it cannot be read.
  std::optional<std::string> Read(std::string_view assetPath) const;

 private:
  std::filesystem::path root_;
};

/// The content folder of this checkout, where the game finds its data by default.
std::filesystem::path DefaultContentRoot();

}  // namespace platform
