#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/content_error.h"
#include "platform/content/content_folder.h"

namespace platform {

// Keys keep their authored order, so values that build on each other apply in that order.
using Json = nlohmann::ordered_json;

/// How deep lists and objects may nest in a content file: far more than content needs, few
/// enough that walking a value never exhausts the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

/// Reads and parses a content file (JSON with comments). On failure adds an error naming the
/// file and, for a syntax error or nesting deeper than kMaxJsonDepth, its line and column, and
/// returns nullopt.
std::optional<Json> ReadJsonFile(const ContentFolder& folder, const std::string& assetPath,
                                 ContentErrors& errors);
/// The same for text already in memory (the fuzzer and tests use it).
std::optional<Json> ParseJsonText(std::string_view text, const std::string& assetPath,
                                  ContentErrors& errors);

/// "/objects/0/name" from a parent pointer and a key or an index.
std::string JsonPointer(const std::string& parent, std::string_view key);
std::string JsonPointer(const std::string& parent, std::size_t index);

/// A short name of a JSON value's kind for error messages ("a string", "a number", ...).
std::string JsonKind(const Json& value);

}  // namespace platform
