/*
 * Turns a set of preference values into a small JSON text and back. Writing builds the outer lines
 * by hand, so each key stands on its own line, in key order. Reading goes from the cheapest check
 * to the costliest: size, parsing and format name, version, then the items one by one, and the
 * first failure returns its reason. Items gather in a local set that replaces the caller's values
 * only after the last check, so a refused copy changes nothing.
 */
#include "platform/prefs/progress_copy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/content/content_error.h"
#include "platform/content/json_file.h"

namespace platform {
namespace {

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";
constexpr std::size_t kMostShownValueBytes = 40;

std::string SavedText(const LocalDateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second);
}

// One JSON value on one line; bad UTF-8 never stops a copy from being written.
std::string JsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Item(const PreferenceValue& value) {
  // A braced list of pairs that each start with a string becomes a JSON object, so 120 gives
  // {"kind":"int","value":120}.
  if (const int* number = std::get_if<int>(&value)) {
    return {{"kind", kIntKind}, {"value", *number}};
  }
  return {{"kind", kStringKind}, {"value", std::get<std::string>(value)}};
}

Status Foreign() {
  return Status::Error("it is not a copy of Tiny Bistro progress");
}

Status Damaged(const std::string& what) {
  return Status::Error("it is damaged (" + what + ")");
}

// The text's start, cut between UTF-8 characters, so a message never holds half of one.
std::string Start(std::string_view text) {
  if (text.size() <= kMostShownValueBytes) return std::string(text);
  // A byte of the form 10xxxxxx continues a character, so the cut moves back while it would land
  // on one. With a three-byte character at bytes 39 to 41, text[40] is such a byte and text[39] is
  // not, so 39 bytes are kept and the character is left out whole.
  std::size_t end = kMostShownValueBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "…";
}

std::string Shown(const Json& value) {
  return Start(JsonText(value));
}

std::string KeyShown(std::string_view key) {
  return Quoted(Start(key));
}

// The copy's parsed text, or why it is not one: a text that does not parse is a damaged copy
// when it names the format (cut short, say), and something else otherwise.
Status ParseCopy(std::string_view text, Json& copy) {
  ContentErrors errors;
  std::optional<Json> parsed = ParseJsonText(text, "", errors);
  if (!parsed) {
    if (text.find(kCopyFormat) == std::string_view::npos) return Foreign();
    // front() needs at least one recorded error, so this relies on the parser adding one whenever
    // it returns nothing.
    return Damaged(errors.all().front().message);
  }
  // JSON that is not an object gets end() here and is refused as foreign, like an object with no
  // format or another one.
  const auto format = parsed->is_object() ? parsed->find("format") : parsed->end();
  if (format == parsed->end() || *format != kCopyFormat) return Foreign();
  copy = std::move(*parsed);
  return Status::Ok();
}

// Needs an object, which ParseCopy has made sure of. A version of 1.0 or "1" is not an integer to
// the JSON library and is refused, as is 0.
Status CheckVersion(const Json& copy) {
  const auto version = copy.find("version");
  if (version == copy.end() || !version->is_number_integer() || *version < 1) {
    return Damaged("no version number");
  }
  // Tested before any item is read, so a newer copy is reported as newer and not as damaged by
  // items this version does not know.
  if (*version > kCopyVersion) {
    return Status::Error(
        fmt::format("it was saved by a newer version of the game (copy version {}; this game "
                    "reads version {} and older)",
                    Shown(*version), kCopyVersion));
  }
  return Status::Ok();
}

// The unsigned case comes first because is_number_integer is true of unsigned numbers too, and
// reading 18446744073709551615 as signed would wrap to -1 and pass the range test. 2147483647 is
// accepted, 2147483648 is not, and 120.0 is a floating-point number that matches neither branch.
std::optional<int> WholeNumber(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= std::numeric_limits<int>::max()) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  return std::nullopt;
}

Status ReadIntValue(const std::string& key, const Json& value, PreferenceValue& read) {
  const std::optional<int> number = WholeNumber(value);
  if (!number) {
    return Damaged(KeyShown(key) + " holds " + Shown(value) + ", not a whole number of 32 bits");
  }
  read = *number;
  return Status::Ok();
}

Status ReadStringValue(const std::string& key, const Json& value, PreferenceValue& read) {
  if (!value.is_string()) return Damaged(KeyShown(key) + " holds " + Shown(value) + ", not a text");
  const auto& text = value.get_ref<const std::string&>();
  // The size is in bytes of the decoded text, not in characters: "é" counts as two.
  if (text.size() > kMostCopyTextBytes) {
    return Damaged(fmt::format("{} holds a text of {} bytes, more than a copy's text can be, {}",
                               KeyShown(key), text.size(), kMostCopyTextBytes));
  }
  read = text;
  return Status::Ok();
}

Status CheckKey(const std::string& key) {
  if (key.empty()) return Damaged("an empty key");
  if (key.size() > kMostCopyKeyBytes) {
    return Damaged(fmt::format("a key is {} bytes long, more than a key can be, {}", key.size(),
                               kMostCopyKeyBytes));
  }
  // The byte must be taken as unsigned: where char is signed, 0xC3, the first byte of "é", would
  // be negative and so count as below 0x20.
  const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
  if (std::any_of(key.begin(), key.end(), control)) {
    return Damaged("the key " + KeyShown(key) + " holds a control character");
  }
  return Status::Ok();
}

Status ReadItem(const std::string& key, const Json& item, PreferenceValue& read) {
  if (Status checked = CheckKey(key); !checked) return checked;
  const auto kind = item.is_object() ? item.find("kind") : item.end();
  const auto value = item.is_object() ? item.find("value") : item.end();
  if (kind == item.end() || value == item.end()) {
    return Damaged(KeyShown(key) + " has no kind and value");
  }
  // The kind is compared as a JSON value, so a kind that is a number or an object matches neither
  // name and ends in the last message.
  if (*kind == kIntKind) return ReadIntValue(key, *value, read);
  if (*kind == kStringKind) return ReadStringValue(key, *value, read);
  return Damaged(KeyShown(key) + " has the kind " + Shown(*kind) +
                 ", where a copy's kinds are \"int\" and \"string\"");
}

Status ReadItems(const Json& copy, PreferenceValues& values) {
  const auto progress = copy.find("progress");
  if (progress == copy.end() || !progress->is_object()) return Damaged("no progress in it");
  if (progress->size() > kMostCopyKeys) {
    return Damaged(
        fmt::format("{} keys, more than a copy can hold, {}", progress->size(), kMostCopyKeys));
  }
  // ReadItem assigns the value before it returns Ok, so the default int 0 that `read` starts with
  // never reaches the set.
  for (const auto& [key, item] : progress->items()) {
    PreferenceValue read;
    if (Status readItem = ReadItem(key, item, read); !readItem) return readItem;
    values.Set(key, std::move(read));
  }
  return Status::Ok();
}

}  // namespace

// Keys and texts pass through JsonText, which quotes and escapes them, so a quotation mark inside
// a key cannot break the hand-built frame.
std::string WriteProgressCopy(const PreferenceValues& values, const LocalDateTime& saved) {
  std::string text = "{\n";
  text += "  \"format\": " + JsonText(kCopyFormat) + ",\n";
  text += "  \"version\": " + std::to_string(kCopyVersion) + ",\n";
  text += "  \"saved\": " + JsonText(SavedText(saved)) + ",\n";
  text += "  \"progress\": {";
  // The separator goes before each item, first a line break and then a comma with one, so no comma
  // follows the last item, which JSON would not allow.
  const char* separator = "\n";
  for (const auto& [key, value] : values) {
    text += separator;
    text += "    " + JsonText(key) + ": " + JsonText(Item(value));
    separator = ",\n";
  }
  // With no values the braces close on the same line, as "progress": {}.
  text += values.size() == 0 ? "}\n" : "\n  }\n";
  return text + "}\n";
}

Status ReadProgressCopy(std::string_view text, PreferenceValues& values) {
  if (Status size = CheckCopySize(text.size()); !size) return size;
  Json copy;
  if (Status parsed = ParseCopy(text, copy); !parsed) return parsed;
  if (Status version = CheckVersion(copy); !version) return version;
  PreferenceValues read;
  if (Status items = ReadItems(copy, read); !items) return items;
  // This replaces the whole set: keys the caller's values held before and the copy lacks are gone.
  values = std::move(read);
  return Status::Ok();
}

Status CheckCopySize(std::uint64_t bytes) {
  if (bytes <= kMostCopyBytes) return Status::Ok();
  // Rounded up, so a file one byte over the limit reads as 1025 KB; rounding down would say that
  // 1024 KB is more than 1024 KB.
  return Status::Error(fmt::format("it is {} KB, more than a copy can be, {} KB",
                                   (bytes + 1023) / 1024, kMostCopyBytes / 1024));
}

}  // namespace platform
