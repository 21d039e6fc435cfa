#pragma once

#include <string>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"

namespace platform {

class ScreenObject;

/// Warns about every SVG file of the folder whose declared size exceeds kMaxRasterSide.
void WarnOfHugeSvgFiles(const ContentFolder& folder, ContentErrors& errors);

/// Warns about every image on `root` or below it whose rectangle exceeds kMaxImageSide, under
/// the content file that built it.
void WarnOfHugeImages(const ScreenObject& root, const std::string& file, ContentErrors& errors);

}  // namespace platform
