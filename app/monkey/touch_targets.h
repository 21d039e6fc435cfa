#pragma once

#include <vector>

#include "platform/core/math.h"

namespace bistro {

/// A place on the screen where a touch reaches something that answers it.
struct TouchTarget {
  platform::Vec2 point;     // a screen point whose touch reaches the handler
  platform::Vec2 halfSize;  // half the size of the graphic touched there, for points around it
};

/// The interactable objects on the screen now, one point each: a visible graphic that catches
/// touches, is not covered at its centre, and whose touch reaches a drag handler or a press or
/// click handler (a button only while it is interactable). Laid out as the latest frame left it.
std::vector<TouchTarget> InteractableTargets();

}  // namespace bistro
