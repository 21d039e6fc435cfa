/*
 * Keeps one process-wide content folder and a cache of parsed documents that belongs to it, so
 * both are replaced together when the root changes.
 */
#include "platform/content/content_library.h"

#include <map>
#include <memory>

namespace platform {
namespace {

struct LibraryState {
  std::unique_ptr<ContentFolder> folder;
  std::map<std::string, Json> documents;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

void ContentLibrary::SetRoot(std::filesystem::path root) {
  LibraryState& state = State();
  if (state.folder && state.folder->root() == root) return;
  ReadAfresh(std::move(root));
}

void ContentLibrary::ReadAfresh(std::filesystem::path root) {
  LibraryState& state = State();
  state.folder = std::make_unique<ContentFolder>(std::move(root));
  state.documents.clear();
}

const ContentFolder& ContentLibrary::Folder() {
  LibraryState& state = State();
  if (!state.folder) state.folder = std::make_unique<ContentFolder>(DefaultContentRoot());
  return *state.folder;
}

const Json* ContentLibrary::Document(const std::string& assetPath, ContentErrors& errors) {
  LibraryState& state = State();
  if (auto found = state.documents.find(assetPath); found != state.documents.end()) {
    return &found->second;
  }
  std::optional<Json> parsed = ReadJsonFile(Folder(), assetPath, errors);
  if (!parsed) return nullptr;
  // Map nodes do not move, so this pointer stays valid while nested includes add documents, until
  // ReadAfresh clears the map. A failed read is not cached: asking again reads the file and
  // reports again.
  return &state.documents.emplace(assetPath, std::move(*parsed)).first->second;
}

}  // namespace platform
