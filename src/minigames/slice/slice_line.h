#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/polyline.h"

namespace bistro {

/// The trail of a swipe on the slicing game's swipe area: while a drag lasts, the polyline's
/// first point follows the finger and its other, authored points stay at the press, so the
/// trail runs from the finger back to where the swipe began. It only draws; the slicing
/// manager grades the swipe.
class SliceLine : public platform::ComponentOf<SliceLine>, public platform::DragHandler {
 public:
  /// The trail; it is placed at the press, and its point 0 follows the finger.
  platform::Ref<platform::Polyline> lineRenderer;
  /// Screen pixels per canvas unit across and up: the screen's size over the reference
  /// resolution of the root "Canvas".
  platform::Vec2 ratio{1, 1};
  /// Where the drag began, in screen pixels.
  platform::Vec3 startScreenPos;
  /// The finger's offset from where the drag began, in canvas units (z = 0).
  platform::Vec3 pos;

 protected:
  void OnStart() override;
  void OnDragBegin(const platform::PointerEvent& event) override;
  void OnDragMove(const platform::PointerEvent& event) override;
  void OnDragEnd(const platform::PointerEvent& event) override;

 private:
  void MeasureRatio();
  void SetFingerPoint(platform::Vec2 point);
};

}  // namespace bistro
