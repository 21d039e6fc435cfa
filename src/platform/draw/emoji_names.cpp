/*
 * Works on the decoded code points of a UTF-8 string. Splitting asks of each point whether it
 * starts a new picture and cuts the original bytes at the offsets kept with the points. Naming
 * writes the points in hex, with or without the variation selector, to give candidate names.
 */
#include "platform/draw/emoji_names.h"

#include <algorithm>
#include <cstdio>

#include "platform/draw/utf8_code_points.h"

namespace platform {
namespace {

constexpr char32_t kVariationSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;

bool IsSkinTone(char32_t c) {
  return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool IsRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsTag(char32_t c) {  // the letters of a subdivision flag
  return c >= 0xE0020 && c <= 0xE007F;
}

std::string Hex(char32_t c) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(c));
  return digits;
}

std::string Joined(const std::vector<CodePoint>& points, bool keepVariationSelector) {
  std::string name;
  for (const CodePoint& point : points) {
    if (point.value == kVariationSelector && !keepVariationSelector) continue;
    if (!name.empty()) name += '-';
    name += Hex(point.value);
  }
  return name;
}

// Whether the code point at `i` begins a new picture, the current one having begun at `start`.
bool StartsPicture(const std::vector<CodePoint>& points, std::size_t start, std::size_t i) {
  const char32_t c = points[i].value;
  if (c == kVariationSelector || c == kJoiner || c == kKeycap || IsSkinTone(c) || IsTag(c)) {
    return false;
  }
  // Looks one point back, so i must be at least 1.
  if (points[i - 1].value == kJoiner) return false;
  // Only the second indicator of a picture joins the first: of four in a row, the third starts a
  // new flag and the fourth completes it.
  const bool flagPair = i - start == 1 && IsRegionalIndicator(points[start].value);
  return !(flagPair && IsRegionalIndicator(c));
}

}  // namespace

std::vector<std::string> SplitEmoji(const std::string& emoji) {
  const std::vector<CodePoint> points = DecodeUtf8(emoji);
  std::vector<std::string> pictures;
  std::size_t start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!StartsPicture(points, start, i)) continue;
    pictures.push_back(emoji.substr(points[start].start, points[i].start - points[start].start));
    start = i;
  }
  // The loop stores a picture only when the next one begins, so the last is added here; empty text
  // gives no pictures.
  if (!points.empty()) pictures.push_back(emoji.substr(points[start].start));
  return pictures;
}

std::vector<std::string> EmojiFileNames(const std::string& emoji) {
  const std::vector<CodePoint> points = DecodeUtf8(emoji);
  const bool joined = std::any_of(points.begin(), points.end(),
                                  [](const CodePoint& point) { return point.value == kJoiner; });
  // For U+2764 U+FE0F this gives "2764", and the exact form "2764-fe0f" follows. Empty text gives
  // a single empty name.
  std::vector<std::string> names{Joined(points, joined)};
  if (!joined) {
    std::string exact = Joined(points, true);
    if (exact != names.front()) names.push_back(std::move(exact));
  }
  return names;
}

}  // namespace platform
