#pragma once

#include "platform/core/math.h"

namespace platform {

/// The size of the screen (or window) in pixels. The origin is at the bottom left, y up. The
/// run owns it (GameRun::screen()); the frontend sets it before the first frame and whenever the
/// window changes size. Every run starts at 1080 × 1920.
class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// Frontend use. Sizes below one pixel are raised to one. Layout follows at the next layout
  /// pass (the layout stage of every frame).
  void SetSize(int width, int height);

 private:
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace platform
