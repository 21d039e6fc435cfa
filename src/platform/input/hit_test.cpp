/*
 * Tries the visible elements from last drawn to first, so the one on top wins, and a graphic that
 * does not catch touches lets the point through to those below.
 */
#include "platform/input/hit_test.h"

#include "platform/core/screen_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/visible_elements.h"

namespace platform {

ScreenObject* HitTest(Vec2 screen) {
  const std::vector<VisibleElement> elements = VisibleElementsInDrawOrder();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const Graphic& graphic = *it->graphic;
    if (!graphic.catchesTouches) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    if (graphic.ContainsScreenPoint(screen)) return &graphic.object();
  }
  return nullptr;
}

}  // namespace platform
