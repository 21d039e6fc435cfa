/*
 * Keeps one child of a holder in the middle and parks the rest at two outside points. Reset places
 * all the items at once from startIndex, while GoRight and GoLeft change currentIndex first and
 * then start two Move routines that only catch up visually. Both paths end by raising
 * onItemCentred, so a listener reads the new index although the item may still be sliding.
 */
#include "restaurant/item_snapper_on_arrow.h"

#include <algorithm>

#include "common/template_list.h"
#include "platform/content/component_type.h"
#include "platform/layout/layout_rect.h"

namespace bistro {

const platform::ComponentType<ItemSnapperOnArrow> kItemSnapperOnArrowType(
    "ItemSnapperOnArrow", [](auto& type) {
      type.Field("itemsToSnapHolder", &ItemSnapperOnArrow::itemsToSnapHolder)
          .Field("startIndex", &ItemSnapperOnArrow::startIndex)
          .Field("arrowLeft", &ItemSnapperOnArrow::arrowLeft)
          .Field("arrowRight", &ItemSnapperOnArrow::arrowRight)
          .Field("leftOutSidePoint", &ItemSnapperOnArrow::leftOutSidePoint)
          .Field("rightOutSidePoint", &ItemSnapperOnArrow::rightOutSidePoint)
          .Operation("GoRight", &ItemSnapperOnArrow::GoRight)
          .Operation("GoLeft", &ItemSnapperOnArrow::GoLeft);
    });

namespace {

// Without a LayoutRect the item is centred by its local position, which is also relative to the
// holder.
void SetAnchoredToZero(platform::ScreenObject& item) {
  if (auto* rect = item.Find<platform::LayoutRect>()) {
    rect->SetAnchoredPosition({0, 0, 0});
  } else {
    item.transform().SetLocalPosition({0, 0, 0});
  }
}

void SetWorldXY(platform::ScreenObject& item, platform::Vec3 world) {
  item.transform().SetPosition({world.x, world.y, item.transform().position().z});
}

}  // namespace

// Activation and start both reset, so onItemCentred can be raised more than once for the same item
// and listeners must bear the repeat.
void ItemSnapperOnArrow::OnActivated() {
  Reset();
}

void ItemSnapperOnArrow::OnStart() {
  Reset();
}

// Both arrows follow the start index, so a carousel shown again after reaching its last item
// can still be moved.
void ItemSnapperOnArrow::Reset() {
  currentIndex = startIndex;
  // With three items and startIndex 0, LastIndex() is 2, so the left arrow hides and the right one
  // shows. An empty holder gives -1, which hides the right arrow too.
  ShowArrows(startIndex > 0, startIndex < LastIndex());
  const std::vector<platform::ScreenObject*> items = Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    platform::ScreenObject& item = *items[i];
    const int index = static_cast<int>(i);
    if (index == currentIndex) {
      SetAnchoredToZero(item);
    } else {
      // The side matters because the next move slides the item in from where it waits: with
      // startIndex 1 of three, item 0 waits left and item 2 right.
      SetWorldXY(item, PointOf(index < currentIndex ? leftOutSidePoint : rightOutSidePoint));
    }
  }
  onItemCentred.Invoke();
}

void ItemSnapperOnArrow::GoRight() {
  if (!itemsToSnapHolder || currentIndex >= LastIndex()) return;
  // The index changes before the routines start, so the arrow tests and the listeners below see
  // the new item; old keeps the one to slide out.
  const int old = currentIndex++;
  StartRoutine(Move(&itemsToSnapHolder->child(static_cast<std::size_t>(currentIndex)), Middle()));
  StartRoutine(
      Move(&itemsToSnapHolder->child(static_cast<std::size_t>(old)), PointOf(leftOutSidePoint)));
  if (currentIndex == LastIndex() && arrowRight) arrowRight->object().SetActiveFlag(false);
  if (arrowLeft) arrowLeft->object().SetActiveFlag(true);
  onItemCentred.Invoke();
}

void ItemSnapperOnArrow::GoLeft() {
  if (!itemsToSnapHolder || currentIndex <= 0) return;
  const int old = currentIndex--;
  StartRoutine(Move(&itemsToSnapHolder->child(static_cast<std::size_t>(currentIndex)), Middle()));
  StartRoutine(
      Move(&itemsToSnapHolder->child(static_cast<std::size_t>(old)), PointOf(rightOutSidePoint)));
  if (currentIndex == 0 && arrowLeft) arrowLeft->object().SetActiveFlag(false);
  if (arrowRight) arrowRight->object().SetActiveFlag(true);
  onItemCentred.Invoke();
}

std::vector<platform::ScreenObject*> ItemSnapperOnArrow::Items() const {
  return itemsToSnapHolder ? ListEntries(*itemsToSnapHolder)
                           : std::vector<platform::ScreenObject*>{};
}

int ItemSnapperOnArrow::LastIndex() const {
  return static_cast<int>(Items().size()) - 1;
}

void ItemSnapperOnArrow::ShowArrows(bool left, bool right) {
  if (arrowLeft) arrowLeft->object().SetActiveFlag(left);
  if (arrowRight) arrowRight->object().SetActiveFlag(right);
}

platform::Routine ItemSnapperOnArrow::Move(platform::Ref<platform::ScreenObject> item,
                                           platform::Vec3 end) {
  if (!item) co_return;
  // The slide begins wherever the item stands now, which need not be an outside point.
  const platform::Vec3 start = item->transform().position();
  for (float a = 0; a < 1; a += kMoveStep) {
    // The item can go away while the routine waits for the next frame, so the ref is tested again
    // before each write.
    if (!item) co_return;
    const float t = std::clamp(a, 0.0f, 1.0f);
    SetWorldXY(*item, start + (end - start) * t);
    co_await platform::EndOfFrame();
  }
}

platform::Vec3 ItemSnapperOnArrow::Middle() const {
  return itemsToSnapHolder ? itemsToSnapHolder->transform().position() : platform::Vec3{};
}

platform::Vec3 ItemSnapperOnArrow::PointOf(const platform::Ref<platform::ScreenObject>& point) {
  return point ? point->transform().position() : platform::Vec3{};
}

}  // namespace bistro
