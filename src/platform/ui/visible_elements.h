#pragma once

#include <optional>
#include <vector>

#include "platform/layout/rect.h"

namespace platform {

class Graphic;

/// A graphic that is drawn this frame, with the clip of the masks above it.
struct VisibleElement {
  Graphic* graphic = nullptr;
  std::optional<Rect> clip;
};

/// Every graphic of the loaded scenes that is drawn, from the bottom to the top: canvases by
/// draw order (equal orders in tree order; a nested canvas is a layer of its own), inside a
/// canvas in tree order, an object's graphics before its children's. The pointers are valid
/// until the tree next changes; drawing and hit testing use the list at once.
std::vector<VisibleElement> VisibleElementsInDrawOrder();

}  // namespace platform
