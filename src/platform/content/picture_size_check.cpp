/*
 * Warns about pictures that are too large, in two independent passes. One walks the content folder
 * and checks the size each SVG file declares; the other walks a built object tree and checks the
 * rectangle each image occupies. Both add warnings rather than errors, and a side exactly at its
 * limit passes.
 */
#include "platform/content/picture_size_check.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/content/content_validator.h"
#include "platform/core/screen_object.h"
#include "platform/draw/svg_size.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

// A size for a message, in whole units: "30000 x 30000".
std::string SizeText(double width, double height) {
  // snprintf cuts off whatever does not fit, so a very large number shortens the message instead
  // of overrunning the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "%.0f x %.0f", width, height);
  return text;
}

void WarnOfHugeImagesAt(const ScreenObject& object, const std::string& path,
                        const std::string& file, ContentErrors& errors) {
  // An object counts only if it has both a rectangle and an image, but its children are visited
  // either way.
  const LayoutRect* rect = object.Find<LayoutRect>();
  if (rect && object.Find<Image>()) {
    const Vec2 size = rect->size();
    // A rectangle's size can be negative, so the magnitude of each side is compared.
    if (std::abs(size.x) > kMaxImageSide || std::abs(size.y) > kMaxImageSide) {
      errors.Warn(file, "",
                  "the image on \"" + path + "\" is " + SizeText(size.x, size.y) +
                      " canvas units, beyond " + SizeText(kMaxImageSide, kMaxImageSide));
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const ScreenObject& child = object.child(i);
    WarnOfHugeImagesAt(child, path + "/" + child.name(), file, errors);
  }
}

}  // namespace

void WarnOfHugeSvgFiles(const ContentFolder& folder, ContentErrors& errors) {
  namespace fs = std::filesystem;
  // With an error code the iterator does not throw on a missing or unreadable folder. The walk
  // ends at the first such error, keeping the warnings already added.
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder.root(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() != ".svg") continue;
    // Warnings name the file relative to the content root with forward slashes on every platform,
    // for example "ui/logo.svg".
    const std::string assetPath = entry->path().lexically_relative(folder.root()).generic_string();
    const std::optional<std::string> text = folder.Read(assetPath);
    const std::optional<Vec2> size = text ? SvgDeclaredSize(*text) : std::nullopt;
    // Files that cannot be read or yield no declared size are passed over; one side beyond the
    // limit is enough for a warning.
    if (!size || (size->x <= kMaxRasterSide && size->y <= kMaxRasterSide)) continue;
    errors.Warn(assetPath, "",
                "natural size " + SizeText(size->x, size->y) + " pixels, beyond " +
                    SizeText(kMaxRasterSide, kMaxRasterSide) +
                    ": too large to rasterise at full size");
  }
}

void WarnOfHugeImages(const ScreenObject& root, const std::string& file, ContentErrors& errors) {
  WarnOfHugeImagesAt(root, root.name(), file, errors);
}

}  // namespace platform
