/*
 * Finds what a pointer touches by testing the touch areas from the last drawn to the first, so the
 * first match is the topmost one.
 */
#include "platform/input/hit_test.h"

#include "platform/layout/layout_rect.h"
#include "platform/ui/visible_elements.h"

namespace platform {

ScreenObject* HitTest(Vec2 screen) {
  const std::vector<TouchArea> areas = TouchAreasInDrawOrder();
  for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
    if (it->clip && !it->clip->Contains(screen)) continue;
    const LayoutRect* rect = LayoutRect::Of(*it->object);
    if (rect && rect->ContainsScreenPoint(screen)) return it->object;
  }
  return nullptr;
}

}  // namespace platform
