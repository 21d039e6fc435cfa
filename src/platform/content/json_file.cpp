#include "platform/content/json_file.h"

#include <algorithm>

namespace platform {
namespace {

std::string LineAndColumn(std::string_view text, std::size_t byte) {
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

}  // namespace

std::optional<Json> ParseJsonText(std::string_view text, const std::string& assetPath,
                                  ContentErrors& errors) {
  try {
    return Json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const Json::parse_error& error) {
    errors.Add(assetPath, "", "not valid JSON at " + LineAndColumn(text, error.byte - 1));
  } catch (const Json::exception&) {
    errors.Add(assetPath, "", "not valid JSON: it holds a number too large to read");
  }
  return std::nullopt;
}

std::optional<Json> ReadJsonFile(const ContentFolder& folder, const std::string& assetPath,
                                 ContentErrors& errors) {
  if (!folder.Resolve(assetPath)) {
    errors.Add(assetPath, "", "the path leaves the content folder");
    return std::nullopt;
  }
  std::optional<std::string> text = folder.Read(assetPath);
  if (!text) {
    errors.Add(assetPath, "", "the file is missing or cannot be read");
    return std::nullopt;
  }
  return ParseJsonText(*text, assetPath, errors);
}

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
