#pragma once

#include "platform/draw/draw_backend.h"
#include "platform/draw/drawn_item.h"
#include "platform/draw/pixel_box.h"

namespace platform {

/// A backend whose target keeps its pixels between frames, so a frame may redraw only some
/// regions of it (see PartialRedraw). A frame is either BeginFrame, Draw calls and EndFrame, as
/// for any backend, or one or more passes of BeginRegion and Draw calls, then one EndFrame.
class PartialDrawBackend : public DrawBackend {
 public:
  /// A box of the target's pixels holding every pixel that drawing the item may change; empty
  /// when it changes none. Valid until the screen's size changes.
  virtual PixelBox Extent(const DrawnItem& item) = 0;
  /// Whether drawing the two changes the same pixels the same way. Items that look the same
  /// (LooksSame) do; a backend that draws at whole pixels may find more the same, such as a
  /// picture moved by less than a pixel that its target shows at the same pixels.
  virtual bool DrawsSame(const DrawnItem& a, const DrawnItem& b) { return LooksSame(a, b); }
  /// Every pixel of the target for a screen of that size.
  virtual PixelBox Whole(Vec2 screenSize) = 0;
  /// Begins a pass that draws only inside `region`: there what BeginFrame would draw (the
  /// background), then each Draw call until the next pass or EndFrame, clipped to the region.
  /// Inside the region the pixels come out exactly as a whole frame of the same calls draws
  /// them, so regions may overlap.
  virtual void BeginRegion(Vec2 screenSize, const PixelBox& region) = 0;
};

}  // namespace platform
