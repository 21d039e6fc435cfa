#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"
#include "platform/core/math.h"

namespace platform {

class ScreenObject;

/// The natural size of an SVG picture: the width and height of its root element, or the size
/// of its view box where those are missing or not in pixels; nullopt when it names neither.
std::optional<Vec2> SvgNaturalSize(std::string_view svgText);

/// Warns about every SVG file of the folder whose natural size exceeds kMaxRasterSide.
void WarnOfHugeSvgFiles(const ContentFolder& folder, ContentErrors& errors);

/// Warns about every image on `root` or below it whose rectangle exceeds kMaxImageSide, under
/// the content file that built it.
void WarnOfHugeImages(const ScreenObject& root, const std::string& file, ContentErrors& errors);

}  // namespace platform
