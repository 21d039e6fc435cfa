#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/ui/button.h"

namespace bistro {

/// A row of sibling items, one shown in the middle and the others waiting at an outside point
/// on either side. The arrows slide the next item in from one side while the shown one slides
/// out to the other; there is no wrap-around, and an arrow that has nowhere to go is hidden.
/// Every time the component is enabled (its object or a parent shown again) it resets to
/// `startIndex`, arrows included.
class ItemSnapperOnArrow : public platform::ComponentOf<ItemSnapperOnArrow> {
 public:
  /// Progress a move makes per frame; 41 frames bring an item to its target.
  static constexpr float kMoveStep = 0.025f;

  /// The parent of the items; its children, inactive ones too, are the items in order (a child
  /// being removed at the end of the frame no longer counts).
  platform::Ref<platform::ScreenObject> itemsToSnapHolder;
  /// The item shown in the middle after a reset.
  int startIndex = 0;
  platform::Ref<platform::Button> arrowLeft;
  platform::Ref<platform::Button> arrowRight;
  /// Where items wait on the left and on the right (their world positions).
  platform::Ref<platform::ScreenObject> leftOutSidePoint;
  platform::Ref<platform::ScreenObject> rightOutSidePoint;
  /// The item now in the middle; it changes at once, the moves only animate the change.
  int currentIndex = 0;
  /// Raised whenever an item becomes the one in the middle (`currentIndex`): at every reset
  /// and at the start of every move.
  platform::GameEvent onItemCentred;

  /// Brings the next item to the middle; nothing on the last one.
  void GoRight();
  /// Brings the previous item to the middle; nothing on the first one.
  void GoLeft();

 protected:
  void OnActivated() override;
  void OnStart() override;

 private:
  void Reset();
  /// The children of the holder, less those being removed at the end of the frame.
  std::vector<platform::ScreenObject*> Items() const;
  int LastIndex() const;
  void ShowArrows(bool left, bool right);
  /// Slides the item towards the world position `end` over 41 frames; the item stays in its
  /// canvas's plane.
  platform::Routine Move(platform::Ref<platform::ScreenObject> item, platform::Vec3 end);
  /// The world position of the middle: the holder's own origin, where an item anchored at
  /// (0, 0, 0) stands.
  platform::Vec3 Middle() const;
  static platform::Vec3 PointOf(const platform::Ref<platform::ScreenObject>& point);
};

}  // namespace bistro
