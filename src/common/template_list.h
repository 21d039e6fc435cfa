#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/screen_object.h"

namespace bistro {

/// The entries of a list: its children, less those whose removal is pending.
std::vector<platform::ScreenObject*> ListEntries(const platform::ScreenObject& list);

/// Rebuilds a list whose first entry is its template: removes the other children, appends one
/// clone of the template per item, keeping the template's layout values, fills it through
/// `fill` with the item's index, and removes the template. Removals take effect at the end of
/// the frame: until then the old children keep their places, and ListEntries gives the new
/// entries only; from the next frame on the list holds exactly the new entries, in order, and
/// the first of them is the template of the next build. A list without entries is left as it is.
void RebuildFromTemplate(
    platform::ScreenObject& list, std::size_t count,
    const std::function<void(platform::ScreenObject& entry, std::size_t index)>& fill);

}  // namespace bistro
