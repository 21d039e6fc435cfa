#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/layout/rect.h"

namespace platform {

/// Clips everything below its object to its object's rectangle, for drawing and for touches:
/// a scroll view's viewport. Its own object's graphics are not clipped by it.
class ClipArea : public ComponentOf<ClipArea> {
 public:
  /// The screen rectangle that holds the object's rectangle now; nullopt without a LayoutRect.
  std::optional<Rect> ScreenClip() const;
};

}  // namespace platform
