#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/screen_object.h"

namespace testing_support {

/// The object at `path` below `root` ("" for the root itself); a step "#0" is a list's first
/// entry. Throws when nothing is there, so a test names the path it could not find.
inline platform::ScreenObject& ObjectAt(platform::ScreenObject* root, const std::string& path) {
  platform::ScreenObject* object = root;
  for (std::size_t from = 0; object && from < path.size();) {
    const std::size_t to = std::min(path.find('/', from), path.size());
    const std::string step = path.substr(from, to - from);
    object = step == "#0" ? &object->child(0) : object->FindChild(step);
    from = to + 1;
  }
  if (!object) throw std::runtime_error("nothing at " + path);
  return *object;
}

}  // namespace testing_support
