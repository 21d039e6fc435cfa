#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

/// The size an SVG declares on its root element, in pixels at 96 per inch: `width` and
/// `height` in absolute units, else the `viewBox`'s. Nothing is drawn to learn it, so a picture
/// declared 30,000 pixels wide costs no more than a small one. nullopt when the root element
/// declares neither (a size in percent or font units counts as none).
std::optional<Vec2> SvgDeclaredSize(std::string_view svg);

/// The same for a file; only its start, where the root element is, is read.
std::optional<Vec2> ReadSvgDeclaredSize(const std::filesystem::path& file);

}  // namespace platform
