#pragma once

#include "platform/core/math.h"

namespace platform {

/// The size of the screen (or window) in pixels. The origin is at the bottom left, y up. The
/// frontend sets it before the first frame and whenever the window changes size; it starts at
/// 1080 × 1920 in every run.
class Screen {
 public:
  static int width();
  static int height();
  static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  /// Frontend use. Sizes below one pixel are raised to one. Layout follows at the next layout
  /// pass (the layout stage of every frame).
  static void SetSize(int width, int height);

  Screen() = delete;
};

}  // namespace platform
