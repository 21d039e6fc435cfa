/*
 * Finds the present name for an outdated or differently spelled one, so that an error can tell the
 * author what to write instead. A lookup breaks the given name into lower-case words and compares
 * them with one table for its kind of name, so "RectMask", "rect_mask" and "rect mask" all find
 * the same entry. An empty result means there is no known replacement. Nothing is renamed in the
 * content itself.
 */
#include "platform/content/renamed_names.h"

#include <cctype>

namespace platform {
namespace {

struct Renamed {
  // Must be written exactly as Words produces it, in lower case with single spaces, or the entry
  // can never match.
  std::string_view words;
  // Carries its own quotes, since an entry may offer two alternatives; messages insert it as it
  // stands.
  std::string_view now;
};

constexpr Renamed kRectKeys[] = {
    {"anchor min", R"("anchor" or "anchors")"},
    {"anchor max", R"("anchor" or "anchors")"},
    {"anchored position", R"("position")"},
    {"size delta", R"("size")"},
    {"offset min", R"("margins")"},
    {"offset max", R"("margins")"},
    {"stretch", R"("anchor": "stretch")"},
};

constexpr Renamed kFields[] = {
    {"child alignment", R"("alignment")"},
    {"constraint", R"("columns" or "rows")"},
    {"constraint count", R"("columns" or "rows")"},
    {"target graphic", R"("tintedGraphic")"},
    {"normal color", R"("idleTint")"},
    {"pressed color", R"("pressedTint")"},
    {"disabled color", R"("disabledTint")"},
    {"fill method", R"("fillShape")"},
    {"fill origin", R"("fillStart")"},
    {"preserve aspect", R"("keepAspect")"},
    {"sorting order", R"("drawOrder")"},
    {"deceleration rate", R"("glideSpeedKept")"},
};

constexpr Renamed kComponentTypes[] = {
    {"rect mask", R"("ClipArea")"},
    {"horizontal layout group", R"("RowLayout")"},
    {"vertical layout group", R"("ColumnLayout")"},
    {"grid layout group", R"("GridLayout")"},
};

constexpr Renamed kObjectOperations[] = {
    {"set active", R"("SetActiveFlag")"},
};

// The words of a name, lower case, one space apart: "fillStart" -> "fill start".
std::string Words(std::string_view name) {
  std::string words;
  char previous = ' ';
  for (const char c : name) {
    const bool separator = c == ' ' || c == '_' || c == '-';
    // A capital opens a word only after a lower-case letter, so a run of capitals stays together:
    // "UIText" becomes "uitext". The casts are needed because these functions are undefined for
    // negative char values, which non-ASCII bytes can be.
    const bool startsWord = std::isupper(static_cast<unsigned char>(c)) &&
                            std::islower(static_cast<unsigned char>(previous));
    // Repeated or leading separators add no extra space.
    if ((separator || startsWord) && !words.empty() && words.back() != ' ') words += ' ';
    if (!separator) words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  // A separator at the end of the name leaves one space behind.
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

template <std::size_t N>
std::string_view Now(const Renamed (&table)[N], std::string_view name) {
  const std::string words = Words(name);
  for (const Renamed& renamed : table) {
    // The view points into a string literal, so it stays valid after the call.
    if (renamed.words == words) return renamed.now;
  }
  return {};
}

}  // namespace

std::string_view RectKeyNow(std::string_view key) {
  return Now(kRectKeys, key);
}

std::string_view FieldNow(std::string_view field) {
  return Now(kFields, field);
}

std::string_view ComponentTypeNow(std::string_view type) {
  return Now(kComponentTypes, type);
}

std::string_view ObjectOperationNow(std::string_view call) {
  return Now(kObjectOperations, call);
}

// "RectMask" is reported as now "ClipArea", while a type without an entry is simply called
// unknown.
std::string UnknownComponentType(std::string_view type) {
  const std::string quoted = "\"" + std::string(type) + "\"";
  const std::string_view now = ComponentTypeNow(type);
  return now.empty() ? "unknown component type " + quoted
                     : "component type " + quoted + " is now " + std::string(now);
}

}  // namespace platform
