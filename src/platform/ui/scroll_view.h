#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

/// Scrolls a content rectangle inside a viewport by dragging, in the "Scroll View/Viewport/
/// Content" shape: the viewport (with a ClipArea to clip) holds the content, usually a list
/// with a layout group that fits its size. The content follows the pointer along the enabled
/// axes and is kept covering the viewport (content smaller than the viewport stays at the side
/// its pivot gives, the top for a top pivot); after a release it glides on and slows down when
/// `inertia` is set. The scroll view takes touches over its own rectangle, under its content
/// (HitTest), so a drag that begins anywhere in it scrolls it: on a row, its picture or between
/// rows, even where nothing there catches touches; one that begins on a button in the list
/// scrolls too, and cancels that button's click. The content is expected to be a child of the
/// viewport.
class ScrollView : public ComponentOf<ScrollView>, public DragHandler {
 public:
  /// Empty: the rectangle at "Viewport/Content" below this object.
  Ref<LayoutRect> content;
  /// Empty: the rectangle of the child "Viewport", or else of this object.
  Ref<LayoutRect> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// Share of the glide speed kept after one second.
  float glideSpeedKept = 0.135f;

  bool dragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }

 protected:
  void OnActivated() override;
  void OnUpdate() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDragMove(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  LayoutRect* ContentRect() const;
  LayoutRect* ViewportRect() const;
  /// The screen point in the viewport's local space.
  Vec2 ViewportPoint(Vec2 screen) const;
  /// Moves the content by `delta` (viewport space) along the enabled axes.
  void MoveContent(Vec2 delta);
  /// Moves the content back to cover the viewport; returns the correction made.
  Vec2 Clamp();

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 lastContentPosition_;
  Vec2 velocity_;
};

}  // namespace platform
