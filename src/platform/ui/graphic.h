#pragma once

#include <optional>

#include "platform/animation/animated_property.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/draw/draw_backend.h"
#include "platform/layout/rect.h"

namespace platform {

/// Base of the visible UI elements (Image, Text, Polyline). A graphic is drawn while it is
/// enabled, its object is active, a canvas is on or above it and its object has a LayoutRect.
class Graphic : public Component, public ColorAnimationTarget {
 public:
  /// The colour, with alpha; multiplied into the sprite or text.
  Color color;
  /// Whether the element takes touches: the topmost such element under the pointer is the one
  /// touched, and nothing below it is. Its alpha does not matter.
  bool catchesTouches = true;

  /// The look a button puts on its graphic (pressed, disabled), multiplied into the colour when
  /// drawn; white when no button sets one.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  /// Colour and alpha tracks of clips drive `color` (not the button's tint).
  Color animatedColor() const override { return color; }
  void SetAnimatedColor(Color animated) override { color = animated; }

  /// The element's rectangle on the screen now; nullopt without a LayoutRect.
  std::optional<ScreenRect> screenRect() const;

 protected:
  friend class UiRenderer;
  /// Hands the element to the backend; `clip` is the screen rectangle of the masks above it.
  virtual void Draw(DrawBackend& backend, const std::optional<Rect>& clip) const = 0;
  /// The colour with the tint in it.
  Color drawColor() const;
  /// Screen pixels per canvas unit at this object's scale.
  float pixelsPerUnit() const;

 private:
  Color tint_;
};

}  // namespace platform
