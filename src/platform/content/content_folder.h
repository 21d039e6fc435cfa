#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

/// The folder that holds the authored content. Every asset path is relative to it, whichever
/// file names it, and must stay inside it, links followed: a path that reaches a file outside
/// the folder through a symbolic link (the file itself, or a folder on the way) is refused as
/// one that climbs out with "..".
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  /// The file an asset path names, links resolved, or nullopt when the path is absolute or
  /// leads out of the folder. Each path is resolved once per folder and the answer kept.
  std::optional<std::filesystem::path> Resolve(std::string_view assetPath) const;
  /// The normalised form of an asset path ("sprites/./a.svg" gives "sprites/a.svg"), or nullopt
  /// when it is absolute or leaves the folder ("../a.svg"). Text only: links are Resolve's.
  static std::optional<std::string> Normalize(std::string_view assetPath);
  /// Whether the path names a regular file inside the folder; asked of the disk once per path.
  bool Exists(std::string_view assetPath) const;

  /// What the folder knows of one asset path, found once per path and kept.
  struct Place {
    std::optional<std::string> normal;          // nullopt: absolute or climbs out with ".."
    std::optional<std::filesystem::path> file;  // nullopt: outside the folder, links followed
    bool regularFile = false;
  };
  const Place& Find(std::string_view assetPath) const;
  /// The text of an asset file, or nullopt when it cannot be read.
  std::optional<std::string> Read(std::string_view assetPath) const;

 private:
  // Lets the map be asked with a string_view, without building a string per question.
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const {
      return std::hash<std::string_view>{}(path);
    }
  };

  std::filesystem::path root_;
  std::filesystem::path realRoot_;  // the root with its links resolved
  // Scene loads ask for the same paths again and again; the disk is asked once per path.
  mutable std::unordered_map<std::string, Place, PathHash, std::equal_to<>> places_;
};

/// The content folder of this checkout, where the game finds its data by default.
std::filesystem::path DefaultContentRoot();

}  // namespace platform
