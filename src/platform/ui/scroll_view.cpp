/*
 * Moves a content rectangle by drag and by glide while keeping it over its viewport. OnDragMove
 * places the content relative to the positions stored when the drag began. OnUpdate measures the
 * resulting speed during the drag and spends it as a glide afterwards. Both move the content
 * through MoveContent, which drops movement on locked axes, and then call Clamp.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<ScrollView> kScrollViewType("ScrollView", [](auto& type) {
  type.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("glideSpeedKept", &ScrollView::glideSpeedKept);
});
namespace {

// Keeps rounding leftovers from counting as a correction, which would stop a glide.
constexpr float kEpsilon = 0.001f;
constexpr float kStopSpeed = 1;  // canvas units per second

/// The correction along one axis that brings [min, max] over [viewMin, viewMax]; content
/// shorter than the view is first grown to the view's length around its pivot.
float AxisCorrection(float min, float max, float viewMin, float viewMax, float pivot) {
  // Example: content 0..60 with pivot 1 in a view 0..100 is treated as -40..60, so the correction
  // is 40 and the content ends at 40..100, against the far edge.
  const float extra = (viewMax - viewMin) - (max - min);
  if (extra > 0) {
    min -= extra * pivot;
    max += extra * (1 - pivot);
  }
  if (min > viewMin + kEpsilon) return viewMin - min;
  if (max < viewMax - kEpsilon) return viewMax - max;
  return 0;
}

}  // namespace

LayoutRect* ScrollView::ContentRect() const {
  if (content) return content.get();
  const ScreenObject* found = object().Find("Viewport/Content");
  return found ? LayoutRect::Of(*found) : nullptr;
}

LayoutRect* ScrollView::ViewportRect() const {
  if (viewport) return viewport.get();
  if (const ScreenObject* found = object().FindChild("Viewport")) {
    if (LayoutRect* rect = LayoutRect::Of(*found)) return rect;
  }
  return LayoutRect::Of(object());
}

// Drags are measured in the viewport's local units, so content follows the pointer whatever the
// canvas scale is.
Vec2 ScrollView::ViewportPoint(Vec2 screen) const {
  const LayoutRect* view = ViewportRect();
  return view ? view->ScreenToLocal(screen) : screen;
}

void ScrollView::MoveContent(Vec2 delta) {
  LayoutRect* rect = ContentRect();
  if (!rect) return;
  Vec3 position = rect->anchoredPosition();
  if (horizontal) position.x += delta.x;
  if (vertical) position.y += delta.y;
  rect->SetAnchoredPosition(position);
}

Vec2 ScrollView::Clamp() {
  LayoutRect* rect = ContentRect();
  const LayoutRect* view = ViewportRect();
  // When both resolve to the same rectangle there is nothing to clamp against.
  if (!rect || !view || rect == view) return {};
  const Transform& viewTransform = view->object().transform();
  Vec2 min{1e30f, 1e30f};
  Vec2 max{-1e30f, -1e30f};
  for (const Vec3& corner : rect->WorldCorners()) {
    // Corners are compared in the viewport's own space, the one its rect() is given in.
    const Vec2 p = viewTransform.WorldToLocal(corner).xy();
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  const Rect bounds = view->rect();
  const Vec2 correction{
      horizontal ? AxisCorrection(min.x, max.x, bounds.x, bounds.max().x, rect->pivot().x) : 0,
      vertical ? AxisCorrection(min.y, max.y, bounds.y, bounds.max().y, rect->pivot().y) : 0};
  if (correction.x != 0 || correction.y != 0) MoveContent(correction);
  return correction;
}

void ScrollView::OnActivated() {
  dragging_ = false;
  velocity_ = {};
  if (const LayoutRect* rect = ContentRect()) lastContentPosition_ = rect->anchoredPosition().xy();
}

void ScrollView::OnUpdate() {
  LayoutRect* rect = ContentRect();
  if (!rect) return;
  const float step = GameRun::Current().clock().frameStep();
  Vec2 position = rect->anchoredPosition().xy();
  if (dragging_) {
    if (step > 0) {
      const Vec2 measured = (position - lastContentPosition_) * (1 / step);
      // Smooths the measured speed so one uneven frame does not decide the glide. A step of 0.02 s
      // moves it 20% of the way; from 0.1 s up the measurement replaces it.
      velocity_ = velocity_ + (measured - velocity_) * std::min(step * 10, 1.0f);
    }
  } else if (inertia && step > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
    // glideSpeedKept is the share of speed left after one second, whatever the frame rate: 0.25
    // leaves half after half a second.
    velocity_ = velocity_ * std::pow(glideSpeedKept, step);
    // The decay alone would only approach zero, so slow axes are stopped outright.
    if (std::abs(velocity_.x) < kStopSpeed) velocity_.x = 0;
    if (std::abs(velocity_.y) < kStopSpeed) velocity_.y = 0;
    MoveContent(velocity_ * step);
  } else {
    // Also reached when the frame step is zero, so a glide does not resume after such a frame.
    velocity_ = {};
  }
  const Vec2 correction = Clamp();
  // Hitting an edge ends the glide on that axis only; the other keeps going.
  if (!dragging_) {
    if (correction.x != 0) velocity_.x = 0;
    if (correction.y != 0) velocity_.y = 0;
  }
  // Stored after clamping, so the next measurement covers only movement made since this update.
  lastContentPosition_ = rect->anchoredPosition().xy();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  const LayoutRect* rect = ContentRect();
  if (!rect) return;
  dragging_ = true;
  velocity_ = {};
  // From the press, so the content keeps under the finger across the drag threshold.
  pointerStart_ = ViewportPoint(event.pressPosition);
  contentStart_ = rect->anchoredPosition().xy();
}

void ScrollView::OnDragMove(const PointerEvent& event) {
  LayoutRect* rect = ContentRect();
  if (!dragging_ || !rect) return;
  const Vec2 moved = ViewportPoint(event.position) - pointerStart_;
  const Vec3 now = rect->anchoredPosition();
  // Built from the drag's start rather than summed deltas, so after pulling past an edge the
  // content stays put until the pointer has come back the same distance.
  const Vec2 target = contentStart_ + moved;
  MoveContent({target.x - now.x, target.y - now.y});
  Clamp();
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  // velocity_ is left as measured, which is what the next update glides with.
  dragging_ = false;
}

}  // namespace platform
