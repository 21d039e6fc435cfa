#pragma once

#include <optional>
#include <vector>

#include "platform/layout/rect.h"

namespace platform {

class Graphic;
class ScreenObject;

/// A graphic that is drawn this frame, with the clip of the masks above it.
struct VisibleElement {
  Graphic* graphic = nullptr;
  std::optional<Rect> clip;
};

/// Every graphic of the loaded scenes that is drawn, from the bottom to the top: canvases by
/// draw order (equal orders in tree order; a nested canvas is a layer of its own), inside a
/// canvas in tree order, an object's graphics before its children's. The pointers are valid
/// until the tree next changes: use the list at once (drawing does; hit tests use the touch
/// areas below).
std::vector<VisibleElement> VisibleElementsInDrawOrder();

/// An object that takes touches over its layout rectangle, with the clip of the masks above it.
struct TouchArea {
  ScreenObject* object = nullptr;
  std::optional<Rect> clip;
};

/// Everything that takes touches, in the order of VisibleElementsInDrawOrder: the object of
/// each drawn graphic that catches touches, and each active scroll view over its own rectangle,
/// under its content, so a touch between or on its rows that nothing there catches is the
/// scroll view's, as on a phone, and not the panel's behind the list.
std::vector<TouchArea> TouchAreasInDrawOrder();

}  // namespace platform
