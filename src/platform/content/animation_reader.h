#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/animation/clip_definition.h"
#include "platform/content/content_error.h"
#include "platform/content/json_file.h"

namespace platform {

/// Reads the parts of one animation file; every problem goes to `errors` under `file`.
struct Reader {
  const std::string& file;
  ContentErrors& errors;

  void Error(const std::string& pointer, std::string message) {
    errors.Add(file, pointer, std::move(message));
  }

  const Json* List(const Json& parent, const std::string& key, const std::string& pointer) {
    auto found = parent.find(key);
    if (found == parent.end()) return nullptr;
    if (!found->is_array()) {
      Error(JsonPointer(pointer, key), "expected a list");
      return nullptr;
    }
    return &*found;
  }

  std::string String(const Json& node, const std::string& key, const std::string& pointer,
                     bool required) {
    auto found = node.find(key);
    if (found != node.end() && found->is_string()) return found->get<std::string>();
    if (found != node.end() || required) {
      Error(JsonPointer(pointer, key), "expected a string");
    }
    return "";
  }

  float Number(const Json& node, const std::string& key, float fallback,
               const std::string& pointer) {
    auto found = node.find(key);
    if (found == node.end()) return fallback;
    if (found->is_number()) return found->get<float>();
    Error(JsonPointer(pointer, key), "expected a number");
    return fallback;
  }
};

/// The value of `names` called `name`; false when there is none.
template <class E>
bool Named(const std::string& name, const std::map<std::string, E>& names, E& out) {
  auto found = names.find(name);
  if (found == names.end()) return false;
  out = found->second;
  return true;
}

/// A clip of the file's "clips", named `name`, read from `node` at `at`.
std::shared_ptr<const ClipDefinition> ReadClip(const std::string& name, const Json& node,
                                               const std::string& at, Reader& reader);

}  // namespace platform
