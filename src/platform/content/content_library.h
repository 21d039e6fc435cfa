#pragma once

#include <filesystem>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"
#include "platform/content/json_file.h"

namespace platform {

/// The content folder of the running game and the parsed scenes and templates it has read, so
/// a scene loaded again or a template cloned many times is parsed once.
class ContentLibrary {
 public:
  /// Chooses the folder; the app calls it at start, tests where they load content.
  static void SetRoot(std::filesystem::path root);
  /// Chooses the folder and forgets what was read from it, so the next reads see the files as
  /// they are now: a check of the content, run again after an edit, reads the edit.
  static void ReadAfresh(std::filesystem::path root);
  static const ContentFolder& Folder();
  /// The parsed file, read once per folder; nullptr and errors when it cannot be read.
  static const Json* Document(const std::string& assetPath, ContentErrors& errors);
};

}  // namespace platform
