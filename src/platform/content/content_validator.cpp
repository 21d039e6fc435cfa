/*
 * Runs a list of checks over a content folder and gathers what they find in one error list. The
 * scene and template checks build each file into real objects, as a load does, then inspect the
 * result. They read through ContentLibrary, so Validate has to point the library at the root
 * before any check runs.
 */
#include "platform/content/content_validator.h"

#include <algorithm>

#include "platform/content/asset_refs.h"
#include "platform/content/content_library.h"
#include "platform/content/document_builder.h"
#include "platform/content/picture_size_check.h"
#include "platform/content/scene_file.h"
#include "platform/content/track_paths.h"
#include "platform/core/screen_object.h"

namespace platform {
namespace {

// The JSON files of a subfolder, as asset paths, sorted; `Iterator` chooses whether the folders
// below it count (links to folders are not followed).
template <class Iterator>
std::vector<std::string> FilesIn(const ContentFolder& folder, const std::string& subfolder) {
  std::vector<std::string> files;
  std::error_code error;
  const std::filesystem::path root = folder.root() / subfolder;
  // A folder that cannot be opened gives the end iterator, so a missing templates folder yields an
  // empty list.
  for (const auto& entry : Iterator(root, error)) {
    if (entry.path().extension() == ".json") {
      // For "templates", a file ui/Button.json below it becomes "templates/ui/Button.json".
      files.push_back(subfolder + "/" + entry.path().lexically_relative(root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

void ValidateScenes(const ContentFolder& folder, ContentErrors& errors) {
  for (const std::string& file : FilesIn<std::filesystem::directory_iterator>(folder, "scenes")) {
    Scene scene(std::filesystem::path(file).stem().string());
    BuildSceneFromFile(scene, errors);
    CheckSceneContracts(scene, errors);
    CheckTrackPaths(scene.holder(), errors);
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
      WarnOfHugeImages(scene.root(i), file, errors);
    }
  }
}

void ValidateTemplates(const ContentFolder& folder, ContentErrors& errors) {
  for (const std::string& file :
       FilesIn<std::filesystem::recursive_directory_iterator>(folder, "templates")) {
    const Json* json = ContentLibrary::Document(file, errors);
    if (!json) continue;
    auto holder = ScreenObject::MakeSceneHolder("template");
    DocumentBuilder build(file, errors);
    if (ScreenObject* instance = build.BuildObject(*json, "", *holder)) {
      build.ResolveReferences(*instance);
      CheckTrackPaths(*instance, errors);
      WarnOfHugeImages(*instance, file, errors);
    }
  }
}

}  // namespace

std::vector<ContentValidator::Check>& ContentValidator::Checks() {
  // Built on the first call, so AddCheck may run from another file's static initialiser; the
  // built-in checks still come first.
  static std::vector<Check> checks{&ValidateScenes, &ValidateTemplates, &WarnOfHugeSvgFiles};
  return checks;
}

bool ContentValidator::AddCheck(Check check) {
  Checks().push_back(std::move(check));
  return true;
}

ContentErrors ContentValidator::Validate(const std::filesystem::path& root) {
  // Drops cached documents and cached path answers alike. The library keeps this root after the
  // call, even when the folder is refused below.
  ContentLibrary::ReadAfresh(root);
  ContentErrors errors;
  std::error_code error;
  if (!std::filesystem::is_directory(root / "scenes", error)) {
    errors.Add(root.string(), "", "not a content folder: it has no scenes folder");
    return errors;
  }
  for (const Check& check : Checks()) check(ContentLibrary::Folder(), errors);
  return errors;
}

}  // namespace platform
