#pragma once

#include <functional>
#include <vector>

#include "platform/draw/drawn_item.h"
#include "platform/draw/pixel_box.h"

namespace platform {

/// Which items two frames share: the longest run of items, in drawing order, that draw the same
/// in both (by `same`, which tells whether two items change the same pixels the same way). Every
/// pixel that only shared items cover comes out the same in both frames, so only the boxes of the
/// other items need drawing again.
struct FrameChanges {
  std::vector<bool> keptBefore;  // per item of the earlier frame
  std::vector<bool> keptNow;     // per item of the later frame

  /// True when the frames look the same.
  bool none() const;
};

using SameDrawing = std::function<bool(const DrawnItem&, const DrawnItem&)>;
FrameChanges CompareFrames(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now,
                           const SameDrawing& same);

/// The regions to draw again: the boxes of the items the frames do not share (their pixels in
/// both frames), inside `whole`, overlapping ones joined where one region draws fewer pixels
/// than the two. Empty when nothing changed; the whole box alone when the changes cover most
/// of it.
std::vector<PixelBox> ChangedRegions(const FrameChanges& changes,
                                     const std::vector<PixelBox>& boxesBefore,
                                     const std::vector<PixelBox>& boxesNow, const PixelBox& whole);

}  // namespace platform
