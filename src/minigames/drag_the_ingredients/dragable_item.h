#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/physics/trigger_listener.h"
#include "platform/ui/pointer_handlers.h"

namespace bistro {

/// An ingredient the player drags onto its spot. It follows the finger while dragged and jumps
/// back to where the drag began when let go. The moment its trigger collider touches its own
/// spot's collider, it settles on the spot, tells the drag game, and stops listening, so it
/// stays there even though the finger is still down. Contacts with other spots do nothing.
///
/// Its object carries an image that catches touches, a trigger collider and a trigger body.
class DragableItem : public platform::ComponentOf<DragableItem>,
                     public platform::DragHandler,
                     public platform::TriggerListener {
 public:
  /// False: the item's own picture is hidden once it has landed.
  bool keepImageEnabled = false;
  /// True: the spot's picture is shown once the item has landed.
  bool enableImageAtEnd = false;
  /// The spot, with its trigger collider (and its picture when `enableImageAtEnd` is set).
  platform::Ref<platform::ScreenObject> endPos;
  /// World position when the drag began.
  platform::Vec3 startPos;
  /// The finger in world coordinates during the drag, z = 0.
  platform::Vec3 tmpPos;

 protected:
  void OnDragBegin(const platform::PointerEvent& event) override;
  void OnDragMove(const platform::PointerEvent& event) override;
  void OnDragEnd(const platform::PointerEvent& event) override;
  void OnContactEntered(platform::TriggerCollider& other) override;

 private:
  void SettleOnSpot();
  void SwapPictures();
};

}  // namespace bistro
