/*
 * Works out the size of an SVG picture by scanning its text up to the end of the root tag.
 * RootStart skips to the first real element, RootAttributes splits its tag into names and values,
 * and Length and ViewBoxSize turn those values into pixels. The values are views into the caller's
 * text, so they must not outlive it.
 */
#include "platform/draw/svg_size.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

// The root element sits after at most a prolog and a few comments.
constexpr std::size_t kLongestStart = 64 * 1024;

struct Unit {
  std::string_view suffix;
  float pixels;
};
// Pixels per unit at 96 to the inch: 72pt gives 72 * 96 / 72 = 96. The empty suffix stands for a
// plain number. A unit that is not in the table, such as % or em, makes Length return nullopt.
constexpr std::array<Unit, 7> kUnits{{{"", 1},
                                      {"px", 1},
                                      {"pt", 96.0f / 72},
                                      {"pc", 16},
                                      {"mm", 96.0f / 25.4f},
                                      {"cm", 96.0f / 2.54f},
                                      {"in", 96}}};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A number at the start of `text`, which is advanced past it.
std::optional<float> TakeNumber(std::string_view& text) {
  // from_chars does not skip leading space, so it is trimmed first.
  text = TrimSpace(text);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts words such as "inf" and "nan"; the finite test turns them away.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// A positive length in absolute units, in pixels.
std::optional<float> Length(std::string_view text) {
  const auto number = TakeNumber(text);
  if (!number || *number <= 0) return std::nullopt;
  const std::string_view suffix = TrimSpace(text);
  // All that is left must match a unit: "10 px" passes, "10px wide" does not.
  for (const Unit& unit : kUnits) {
    if (suffix == unit.suffix) return *number * unit.pixels;
  }
  return std::nullopt;
}

// The width and height of a `viewBox="minX minY width height"` (commas may separate them).
std::optional<Vec2> ViewBoxSize(std::string_view text) {
  std::array<float, 4> values{};
  for (float& value : values) {
    const auto number = TakeNumber(text);
    if (!number) return std::nullopt;
    value = *number;
    text = TrimSpace(text);
    // One comma is dropped after a number, so "0,0 24,24" parses while "0,,24" fails at the second
    // comma.
    if (text.starts_with(',')) text.remove_prefix(1);
  }
  // Only the width and height must be positive; the minimum corner may be negative.
  if (values[2] <= 0 || values[3] <= 0 || !TrimSpace(text).empty()) return std::nullopt;
  return Vec2{values[2], values[3]};
}

// Skips what may come before the root element: the XML declaration, comments, a doctype.
std::optional<std::size_t> RootStart(std::string_view svg) {
  std::size_t at = 0;
  // Text before a '<', such as a byte order mark or line breaks, is passed over.
  while ((at = svg.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = svg.substr(at);
    if (rest.starts_with("<!--")) {
      // A comment is skipped to its own end mark, because it may contain a '>' or even a whole
      // <svg> tag.
      at = svg.find("-->", at);
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      at = svg.find('>', at);
    } else {
      return at;
    }
    if (at == std::string_view::npos) return std::nullopt;
  }
  return std::nullopt;
}

// The attributes of the root element, when it is an <svg> element.
std::optional<std::map<std::string, std::string_view>> RootAttributes(std::string_view svg) {
  const auto start = RootStart(svg);
  if (!start) return std::nullopt;
  std::string_view tag = svg.substr(*start + 1);
  // The character after the name is checked too, so that a longer name such as "svgx" is not taken
  // for the root.
  if (!tag.starts_with("svg") || tag.size() < 4 || !(IsSpace(tag[3]) || tag[3] == '>')) {
    return std::nullopt;
  }
  tag.remove_prefix(3);
  std::map<std::string, std::string_view> attributes;
  for (;;) {
    tag = TrimSpace(tag);
    // The text ended inside the tag, for example at the read limit of a file: no size is better
    // than one from half the attributes.
    if (tag.empty()) return std::nullopt;
    if (tag.front() == '>' || tag.front() == '/') return attributes;
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string name(TrimSpace(tag.substr(0, equals)));
    tag = TrimSpace(tag.substr(equals + 1));
    if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so it may hold the other kind, or a
    // '>'.
    const std::size_t close = tag.find(tag.front(), 1);
    if (close == std::string_view::npos) return std::nullopt;
    attributes[name] = tag.substr(1, close - 1);
    tag.remove_prefix(close + 1);
  }
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svg) {
  const auto attributes = RootAttributes(svg);
  if (!attributes) return std::nullopt;
  auto attribute = [&](const std::string& name) {
    const auto found = attributes->find(name);
    return found == attributes->end() ? std::string_view() : found->second;
  };
  const auto box = ViewBoxSize(attribute("viewBox"));
  const auto width = Length(attribute("width"));
  const auto height = Length(attribute("height"));
  // Each axis falls back on its own: width="48px" with viewBox="0 0 24 12" and no height gives 48
  // by 12.
  if (!(width || box) || !(height || box)) return std::nullopt;
  return Vec2{width ? *width : box->x, height ? *height : box->y};
}

std::optional<Vec2> ReadSvgDeclaredSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string start(kLongestStart, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  // A file shorter than the buffer sets the stream's fail state, yet gcount still tells how much
  // arrived; the unused zeros are cut off.
  start.resize(static_cast<std::size_t>(in.gcount()));
  return SvgDeclaredSize(start);
}

}  // namespace platform
