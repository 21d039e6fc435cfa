#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/screen_object.h"

namespace platform {

/// Appends every component on the object and below it, in tree order, as handles of the
/// caller's kind: Refs for lists kept across frames, plain pointers for a walk within one
/// step, when nothing is freed before the walk ends.
template <class Handle>
void CollectComponents(ScreenObject& object, std::vector<Handle>& out) {
  for (const auto& component : object.components()) out.emplace_back(component.get());
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectComponents(object.child(i), out);
}

}  // namespace platform
