/*
 * Holds the run's pixel size and keeps both sides at 1 or more, so a division by the height, as in
 * CameraView::worldPerPixel(), never meets zero.
 */
#include "platform/view/screen.h"

#include <algorithm>

#include "platform/core/run_static.h"

namespace platform {
namespace {

struct ScreenSize {
  int width = 1080;
  int height = 1920;
};

RunStatic<ScreenSize> screenSize{};

}  // namespace

int Screen::width() {
  return screenSize.get().width;
}

int Screen::height() {
  return screenSize.get().height;
}

void Screen::SetSize(int width, int height) {
  screenSize = ScreenSize{std::max(width, 1), std::max(height, 1)};
}

}  // namespace platform
