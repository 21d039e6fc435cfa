#pragma once

#include <string>
#include <string_view>

namespace platform {

// The content format's earlier names and what replaced them, so that validate tells an author
// who writes an earlier name what to write now. A name matches by its words, whatever their case
// and separators: "fillStart", "fill_start" and "Fill Start" are one name. Each function gives
// the replacement as content writes it (quoted), or "" for a name that was never renamed.

std::string_view RectKeyNow(std::string_view key);
std::string_view FieldNow(std::string_view field);
std::string_view ComponentTypeNow(std::string_view type);
std::string_view ObjectOperationNow(std::string_view call);

/// The error for a component type that is not registered, with its new name if it was renamed.
std::string UnknownComponentType(std::string_view type);

}  // namespace platform
