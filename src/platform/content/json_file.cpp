/*
 * Reads a content file into a JSON value, or records why it could not. The path is resolved inside
 * the content folder first, then the text is read, scanned for excessive nesting and only then
 * parsed. Each failure adds one error and returns nullopt, so callers need not report it again.
 * The pointer and kind helpers supply the wording for errors found later in the parsed value.
 */
#include "platform/content/json_file.h"

#include <algorithm>

namespace platform {
namespace {

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  // An offset past the end is reported as the end of the text.
  byte = std::min(byte, text.size());
  const auto before = text.substr(0, byte);
  const std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = lineStart == std::string_view::npos ? byte + 1 : byte - lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Escapes a key for a JSON pointer: "~" becomes "~0" and "/" becomes "~1".
std::string EscapePointerKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The byte at which lists and objects first nest deeper than kMaxJsonDepth, if they do.
// Strings and comments are skipped, so brackets inside them do not count.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // A backslash also skips the character after it, so an escaped quote does not end the
      // string.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      // Stops on the closing slash, and the loop then steps past it. An unclosed comment puts the
      // index beyond the text, which ends the scan.
      i = std::min(text.find("*/", i + 2), text.size()) + 1;
    } else if (c == '[' || c == '{') {
      // Exactly kMaxJsonDepth levels still pass; the next opening bracket is the one reported.
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJsonText(std::string_view text, const std::string& assetPath,
                                  ContentErrors& errors) {
  // The parser itself reads any depth, but copying and comparing a value recurse into it, so
  // a file nested deeper than content ever needs is refused before it is read.
  if (const std::optional<std::size_t> at = TooDeepAt(text)) {
    errors.Add(assetPath, "",
               "not read: lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) +
                   " levels at " + LineAndColumn(text, *at));
    return std::nullopt;
  }
  try {
    // The last two arguments make the parser throw on errors and skip comments.
    return Json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1 and LineAndColumn from 0. This handler must precede the one
    // for Json::exception, the base class, which would otherwise catch syntax errors too.
    errors.Add(assetPath, "", "not valid JSON at " + LineAndColumn(text, error.byte - 1));
  } catch (const Json::exception&) {
    errors.Add(assetPath, "", "not valid JSON: it holds a number too large to read");
  }
  return std::nullopt;
}

std::optional<Json> ReadJsonFile(const ContentFolder& folder, const std::string& assetPath,
                                 ContentErrors& errors) {
  // A path that normalises but still does not resolve must leave through a link; one that does not
  // normalise leaves by its own text.
  if (!folder.Resolve(assetPath)) {
    errors.Add(assetPath, "",
               ContentFolder::Normalize(assetPath) ? "a link leads out of the content folder"
                                                   : "the path leaves the content folder");
    return std::nullopt;
  }
  std::optional<std::string> text = folder.Read(assetPath);
  if (!text) {
    errors.Add(assetPath, "", "the file is missing or cannot be read");
    return std::nullopt;
  }
  return ParseJsonText(*text, assetPath, errors);
}

// The key is escaped so that a slash inside it is not taken for a new level: "a/b" under "/x"
// gives "/x/a~1b".
std::string JsonPointer(const std::string& parent, std::string_view key) {
  return parent + "/" + EscapePointerKey(key);
}

std::string JsonPointer(const std::string& parent, std::size_t index) {
  return parent + "/" + std::to_string(index);
}

std::string JsonKind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a whole number";
    case Json::value_t::number_float:
      return "a number";
    default:
      return "an unreadable value";
  }
}

}  // namespace platform
