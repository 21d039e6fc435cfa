/*
 * Compares the items gathered since BeginFrame with those of the last frame that was drawn, and
 * paints only where they differ. EndFrame chooses between nothing, some regions and the whole
 * target; after drawing, it keeps the items, their boxes and the screen size as the base for the
 * next comparison.
 */
#include "platform/draw/partial_redraw.h"

#include "platform/draw/frame_changes.h"

namespace platform {

void PartialRedraw::BeginFrame(Vec2 screenSize) {
  screenSize_ = screenSize;
  now_.clear();
}

void PartialRedraw::EndFrame() {
  const bool whole = !drawnBefore_ || !(screenSize_ == sizeBefore_);
  const FrameChanges changes =
      whole ? FrameChanges{}
            : CompareFrames(before_, now_, [this](const DrawnItem& a, const DrawnItem& b) {
                return painter_.DrawsSame(a, b);
              });
  changed_ = whole || !changes.none();
  regions_.clear();
  // The kept items and boxes stay as the base here, since they still describe what the target
  // shows.
  if (!changed_) return;
  // Boxes of a drawn frame come from the painter, which also keeps the textures of every
  // element on the screen alive, drawn in this frame's regions or not.
  std::vector<PixelBox> boxesNow;
  boxesNow.reserve(now_.size());
  for (const DrawnItem& item : now_) boxesNow.push_back(painter_.Extent(item));
  const PixelBox all = painter_.Whole(screenSize_);
  regions_ =
      whole ? std::vector<PixelBox>{all} : ChangedRegions(changes, boxesBefore_, boxesNow, all);
  if (regions_.size() == 1 && regions_.front() == all) {
    DrawWhole();
  } else {
    DrawRegions(boxesNow);
  }
  before_.swap(now_);
  boxesBefore_ = std::move(boxesNow);
  sizeBefore_ = screenSize_;
  drawnBefore_ = true;
}

void PartialRedraw::DrawRegions(const std::vector<PixelBox>& boxesNow) {
  for (const PixelBox& region : regions_) {
    painter_.BeginRegion(screenSize_, region);
    for (std::size_t i = 0; i < now_.size(); ++i) {
      // Unchanged items are drawn again too, in their recorded order, so whatever lies over or
      // under a changed element is restored.
      if (boxesNow[i].Overlaps(region)) DrawItem(painter_, now_[i]);
    }
  }
  painter_.EndFrame();
}

void PartialRedraw::DrawWhole() {
  painter_.BeginFrame(screenSize_);
  for (const DrawnItem& item : now_) DrawItem(painter_, item);
  painter_.EndFrame();
}

}  // namespace platform
