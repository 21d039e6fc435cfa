#include "platform/content/content_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// A normalised relative path that does not climb out of its root: no "..", no root name.
std::optional<std::filesystem::path> Contained(const std::filesystem::path& path) {
  if (path.empty() || path.has_root_path()) return std::nullopt;
  const std::filesystem::path normal = path.lexically_normal();
  for (const auto& part : normal) {
    if (part == "..") return std::nullopt;
  }
  return normal;
}

}  // namespace

ContentFolder::ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ContentFolder::Resolve(std::string_view assetPath) const {
  auto contained = Contained(std::filesystem::path(assetPath));
  if (!contained) return std::nullopt;
  return root_ / *contained;
}

std::optional<std::string> ContentFolder::Normalize(std::string_view assetPath) {
  auto contained = Contained(std::filesystem::path(assetPath));
  return contained ? std::optional(contained->generic_string()) : std::nullopt;
}

bool ContentFolder::Exists(std::string_view assetPath) const {
  auto file = Resolve(assetPath);
  std::error_code error;
  return file && std::filesystem::is_regular_file(*file, error);
}

std::optional<std::string> ContentFolder::Read(std::string_view assetPath) const {
  auto file = Resolve(assetPath);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path DefaultContentRoot() {
  if (const char* fromEnvironment = std::getenv("BISTRO_CONTENT")) return fromEnvironment;
  return BISTRO_CONTENT_DIR;
}

}  // namespace platform
