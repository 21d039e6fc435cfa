#pragma once

#include <string>

#include "platform/draw/image_fill.h"
#include "platform/ui/graphic.h"

namespace platform {

/// A picture stretched over its object's rectangle. With a fill shape other than None only
/// `fillAmount` of it is drawn (a bar, a radial timer).
class Image : public ComponentOf<Image, Graphic>, public FillAnimationTarget {
 public:
  /// A content path ("sprites/plate.svg") or an emoji ("emoji:🍅"); empty draws a plain
  /// rectangle of the colour. The window resolves it.
  std::string sprite;
  FillShape fillShape = FillShape::None;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
  /// 3 left.
  int fillStart = 0;
  bool fillClockwise = true;
  /// Keep the sprite's proportions inside the rectangle.
  bool keepAspect = false;
  /// A plain rectangle (no sprite) gets corners rounded by this many canvas units.
  float cornerRadius = 0;

  /// The share drawn, always within 0..1.
  float fillAmount() const { return fillAmount_; }
  /// Clamps to 0..1, so reading it back gives the value held (a value that is not a number
  /// counts as 0).
  void SetFillAmount(float amount);
  /// Fill tracks of clips set the fill amount, clamped as above.
  void SetAnimatedFill(float amount) override { SetFillAmount(amount); }

 protected:
  void Draw(DrawBackend& backend, const std::optional<Rect>& clip) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
