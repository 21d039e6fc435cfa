#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/screen_object.h"

namespace bistro {

/// Rebuilds a list whose child 0 is its authored template: removes the entries after the
/// template (last first), appends one clone of the template per item, keeping the template's
/// layout values, fills it through `fill` with the item's index, and removes the template.
/// Removals take effect at the end of the frame, so until then child 0 is still the template
/// and the old entries still count; from the next frame on the list holds exactly the new
/// entries, in order, and the first of them is the template of the next build. An empty list
/// is left as it is.
void RebuildFromTemplate(
    platform::ScreenObject& list, std::size_t count,
    const std::function<void(platform::ScreenObject& entry, std::size_t index)>& fill);

}  // namespace bistro
