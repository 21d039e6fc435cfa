/*
 * Finds where a touch would do something on the current screen. Each visible graphic that catches
 * touches offers one probe point, which goes through the game's own hit test and handler lookup,
 * so a graphic covered there yields whatever answers above it, or nothing. The results follow draw
 * order, with one target per answering object.
 */
#include "monkey/touch_targets.h"

#include <algorithm>
#include <set>

#include "platform/core/screen_object.h"
#include "platform/input/hit_test.h"
#include "platform/input/pointer_delivery.h"
#include "platform/run/game_run.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/visible_elements.h"

namespace bistro {
namespace {

using platform::PointerDelivery;
using platform::ScreenObject;
using platform::Vec2;

// The graphic's centre, moved inside the masks above it and the screen.
Vec2 ProbePoint(const platform::VisibleElement& element, Vec2 center) {
  platform::Rect area{0, 0, static_cast<float>(platform::GameRun::Current().screen().width()),
                      static_cast<float>(platform::GameRun::Current().screen().height())};
  // For example, a centre at x = 600 on a screen 540 wide is probed at 540.
  if (element.clip) area = platform::Intersect(area, *element.clip);
  return {std::clamp(center.x, area.x, area.x + area.width),
          std::clamp(center.y, area.y, area.y + area.height)};
}

// The object a touch at the point acts on, or nullptr when it does nothing there.
const ScreenObject* AnswerAt(Vec2 point) {
  ScreenObject* hit = platform::HitTest(point);
  // Dragging is asked about first, so a button that is not interactable does not rule out a touch
  // that can drag.
  if (const ScreenObject* dragged = PointerDelivery::DragTargetFor(hit)) return dragged;
  const ScreenObject* pressed = PointerDelivery::PressTargetFor(hit);
  if (!pressed) return nullptr;
  const auto* button = pressed->Find<platform::Button>();
  // Only a Button can veto the press; a target without one counts as it is.
  return button && !button->interactable ? nullptr : pressed;
}

}  // namespace

std::vector<TouchTarget> InteractableTargets() {
  std::vector<TouchTarget> targets;
  std::set<const ScreenObject*> answered;
  for (const platform::VisibleElement& element : platform::VisibleElementsInDrawOrder()) {
    if (!element.graphic->catchesTouches) continue;
    const auto rect = element.graphic->screenRect();
    if (!rect) continue;
    const Vec2 point = ProbePoint(element, rect->center);
    const ScreenObject* answer = AnswerAt(point);
    // When several graphics lead to the same handler, the first in draw order supplies the point
    // and size.
    if (answer && answered.insert(answer).second) targets.push_back({point, rect->size * 0.5f});
  }
  return targets;
}

}  // namespace bistro
