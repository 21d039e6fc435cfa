#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/layout/layout_pass.h"
#include "platform/view/camera.h"

namespace platform {

class ScreenObject;

/// A surface of UI elements with its own drawing order. A root canvas (one with no canvas
/// above it) covers the screen: it stands in front of the main camera at `planeDistance`, is
/// `referenceResolution.y` canvas units high and as wide as the screen's aspect gives, so a
/// canvas unit is viewHeight / referenceResolution.y world units (10 / 1920). On a screen
/// narrower than the reference (a phone taller than 9:16) it is `referenceResolution.x` wide
/// instead and as high as the aspect gives, so the design's width always fits; a canvas unit is
/// then a little less than 10 / 1920 world units.
/// A nested canvas is placed like any other rectangle and only brings its own drawing order.
///
/// Drawing and touches go by draw order: canvases with a higher order are drawn over, and hit
/// before, those with a lower one; equal orders go by tree order. Inside a canvas, later objects
/// in tree order are on top. A root canvas needs a LayoutRect; one is added when it is missing.
class Canvas : public ComponentOf<Canvas> {
 public:
  /// The drawing order; code may change it at any time, it is read every frame.
  int drawOrder = 0;
  /// The design size of the screen in canvas units; the height is kept on every screen.
  Vec2 referenceResolution{1080, 1920};
  /// Distance of a root canvas in front of the camera (world units).
  float planeDistance = 100;

  /// True when no enabled canvas is above this one.
  bool isRootCanvas() const;
  /// Screen pixels per canvas unit: the screen height over the root's reference height.
  float scaleFactor() const;
  /// The canvas of the object (enabled or not), or nullptr when it has none.
  static Canvas* Of(const ScreenObject& object);
  /// The root canvas on or above the object, or nullptr.
  static Canvas* RootOf(const ScreenObject& object);
  /// Places and sizes a root canvas for the main camera's view on the screen; does nothing for
  /// a nested one. The layout pass calls it whenever the canvas's tree, the screen or the main
  /// camera changed.
  void FitToScreen(const CameraView& view);
  /// What FitToScreen depends on among the fields (see LayoutPass).
  LayoutSettings layoutSettings() const {
    return {referenceResolution.x, referenceResolution.y, planeDistance};
  }

 protected:
  void OnCreate() override;

 private:
  /// The size in canvas units of a screen (in pixels) for a design size: the design height, or
  /// more on a screen narrower than the design, so the design width always fits.
  static Vec2 ScreenSizeInUnits(Vec2 reference, Vec2 screen);
  void OnActivated() override;
};

}  // namespace platform
