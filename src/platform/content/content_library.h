#pragma once

#include <filesystem>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"
#include "platform/content/json_file.h"

namespace platform {

/// The content folder of the running game and the parsed templates it has read, so a template
/// cloned many times is parsed once.
class ContentLibrary {
 public:
  /// Chooses the folder; the app calls it at start, tests where they load content.
  static void SetRoot(std::filesystem::path root);
  static const ContentFolder& Folder();
  /// The parsed file, read once per folder; nullptr and errors when it cannot be read.
  static const Json* Template(const std::string& assetPath, ContentErrors& errors);
};

}  // namespace platform
