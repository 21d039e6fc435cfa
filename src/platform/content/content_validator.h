#pragma once

#include <filesystem>
#include <functional>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"

namespace platform {

/// Checks a whole content folder without starting the game: every scene (syntax, components,
/// fields, references, includes, assets, scene contracts, animation track paths), every
/// template (the same but for scene contracts), and the checks other parts of the game add
/// (the catalogue's rules, the animation files).
class ContentValidator {
 public:
  using Check = std::function<void(const ContentFolder& folder, ContentErrors& errors)>;

  /// Adds a check that every validation runs; declare one next to what it checks.
  static bool AddCheck(Check check);
  /// Points the running game's content at `root` and checks all of it.
  static ContentErrors Validate(const std::filesystem::path& root);

 private:
  static std::vector<Check>& Checks();
};

}  // namespace platform
