#pragma once

#include <variant>

#include "platform/draw/draw_backend.h"

namespace platform {

/// One element a frame draws, as the backend was handed it.
using DrawnItem = std::variant<ImageDraw, TextDraw, PolylineDraw>;

/// Whether the two draw the same pixels: every field but the element's name is equal.
bool LooksSame(const DrawnItem& a, const DrawnItem& b);

/// Hands the item to the backend's Draw call of its kind.
void DrawItem(DrawBackend& backend, const DrawnItem& item);

}  // namespace platform
