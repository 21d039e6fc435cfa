#pragma once

#include <filesystem>
#include <functional>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"

namespace platform {

/// The largest side, in pixels, of an SVG's natural size that passes without a warning: a
/// larger picture costs that much memory wherever it is rasterised at full size.
inline constexpr float kMaxRasterSide = 4096;
/// The largest side, in canvas units, of an image's rectangle that passes without a warning:
/// many times any screen, so a larger one is an authoring slip that only strains the renderer.
inline constexpr float kMaxImageSide = 16384;

/// Checks a whole content folder without starting the game: every scene (syntax, components,
/// fields, references, includes, assets, scene contracts, animation track paths), every
/// template (the same but for scene contracts), and the checks other parts of the game add
/// (the catalogue's rules, the animation files). Pictures too large to draw at full size are
/// warnings.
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
