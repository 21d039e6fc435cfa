#include "platform/content/content_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A normalised relative path that does not climb out of its root: no "..", no root name.
std::optional<fs::path> Contained(const fs::path& path) {
  if (path.empty() || path.has_root_path()) return std::nullopt;
  const fs::path normal = path.lexically_normal();
  for (const auto& part : normal) {
    if (part == "..") return std::nullopt;
  }
  return normal;
}

// The path with every link on it resolved, as far as it exists.
fs::path RealPath(const fs::path& path) {
  std::error_code error;
  fs::path real = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : real;
}

// Whether `file` is `folder` itself or lies below it; both are real paths.
bool IsWithin(const fs::path& file, const fs::path& folder) {
  auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  // A trailing separator of the folder shows as one empty last part.
  return inFolder == folder.end() || (inFolder->empty() && std::next(inFolder) == folder.end());
}

}  // namespace

ContentFolder::ContentFolder(fs::path root) : root_(std::move(root)), realRoot_(RealPath(root_)) {}

const ContentFolder::Place& ContentFolder::Find(std::string_view assetPath) const {
  if (auto found = places_.find(assetPath); found != places_.end()) return found->second;
  Place place;
  if (auto contained = Contained(fs::path(assetPath))) {
    place.normal = contained->generic_string();
    const fs::path real = RealPath(root_ / *contained);
    if (IsWithin(real, realRoot_)) {
      std::error_code error;
      place.file = real;
      place.regularFile = fs::is_regular_file(real, error);
    }
  }
  return places_.emplace(std::string(assetPath), std::move(place)).first->second;
}

std::optional<fs::path> ContentFolder::Resolve(std::string_view assetPath) const {
  return Find(assetPath).file;
}

std::optional<std::string> ContentFolder::Normalize(std::string_view assetPath) {
  auto contained = Contained(fs::path(assetPath));
  return contained ? std::optional(contained->generic_string()) : std::nullopt;
}

bool ContentFolder::Exists(std::string_view assetPath) const {
  return Find(assetPath).regularFile;
}

std::optional<std::string> ContentFolder::Read(std::string_view assetPath) const {
  const Place& place = Find(assetPath);
  if (!place.regularFile) return std::nullopt;
  std::ifstream in(*place.file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path DefaultContentRoot() {
  if (const char* fromEnvironment = std::getenv("BISTRO_CONTENT")) return fromEnvironment;
  return BISTRO_CONTENT_DIR;
}

}  // namespace platform
