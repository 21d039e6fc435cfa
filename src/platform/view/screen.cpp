/*
 * Stores the screen size, at least one pixel each way, so CameraView can divide by the height.
 */
#include "platform/view/screen.h"

#include <algorithm>

namespace platform {

void Screen::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace platform
