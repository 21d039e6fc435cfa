#include "platform/content/picture_size_check.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/content/content_validator.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

// The text of the root element's start tag, attributes only.
std::string_view SvgTag(std::string_view text) {
  for (std::size_t at = text.find("<svg"); at != std::string_view::npos;
       at = text.find("<svg", at + 1)) {
    const std::size_t after = at + 4;
    if (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) {
      const std::size_t end = text.find('>', after);
      return text.substr(after, end == std::string_view::npos ? end : end - after);
    }
  }
  return {};
}

// The quoted value of an attribute of the tag; a name preceded by another letter or a dash
// ("stroke-width") is another attribute.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const std::size_t equals = at + name.size();
    const bool starts = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    if (!starts || equals + 1 >= tag.size() || tag[equals] != '=') continue;
    const char quote = tag[equals + 1];
    const std::size_t close = tag.find(quote, equals + 2);
    if ((quote != '"' && quote != '\'') || close == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(equals + 2, close - equals - 2));
  }
  return std::nullopt;
}

// The numbers of a list such as a view box ("0 0 1080 1920" or "0,0,1080,1920").
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  while (*at) {
    char* end = nullptr;
    const double number = std::strtod(at, &end);
    if (end == at) break;
    numbers.push_back(number);
    at = end;
    while (*at == ',' || std::isspace(static_cast<unsigned char>(*at))) ++at;
  }
  return numbers;
}

// A length in pixels: a plain number or one ending in "px"; other units are not pixels.
std::optional<double> Pixels(const std::optional<std::string>& length) {
  if (!length) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(length->c_str(), &end);
  const std::string_view unit(end);
  if (end == length->c_str() || !(unit.empty() || unit == "px")) return std::nullopt;
  return number;
}

// A size for a message, in whole units: "30000 x 30000".
std::string SizeText(double width, double height) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f x %.0f", width, height);
  return text;
}

void WarnOfHugeImagesAt(const ScreenObject& object, const std::string& path,
                        const std::string& file, ContentErrors& errors) {
  const LayoutRect* rect = object.Find<LayoutRect>();
  if (rect && object.Find<Image>()) {
    const Vec2 size = rect->size();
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

std::optional<Vec2> SvgNaturalSize(std::string_view svgText) {
  const std::string_view tag = SvgTag(svgText);
  std::optional<double> width = Pixels(Attribute(tag, "width"));
  std::optional<double> height = Pixels(Attribute(tag, "height"));
  if (const std::optional<std::string> viewBox = Attribute(tag, "viewBox")) {
    const std::vector<double> box = Numbers(*viewBox);
    if (box.size() == 4) {
      if (!width) width = box[2];
      if (!height) height = box[3];
    }
  }
  if (!width || !height) return std::nullopt;
  return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

void WarnOfHugeSvgFiles(const ContentFolder& folder, ContentErrors& errors) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder.root(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() != ".svg") continue;
    const std::string assetPath = entry->path().lexically_relative(folder.root()).generic_string();
    const std::optional<std::string> text = folder.Read(assetPath);
    const std::optional<Vec2> size = text ? SvgNaturalSize(*text) : std::nullopt;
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
