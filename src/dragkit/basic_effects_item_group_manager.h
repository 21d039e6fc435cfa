#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Shows or hides a group of objects one after another, for content events; `counter` is the
/// index of the current one and only grows through the steps. A step that has to use an index
/// outside `items` raises an error and stops there.
class BasicEffects_ItemGroupManager : public platform::ComponentOf<BasicEffects_ItemGroupManager> {
 public:
  std::vector<platform::Ref<platform::ScreenObject>> items;
  /// Raised when the group has been stepped past its end.
  platform::GameEvent finishedGroupOfItems;
  int counter = 0;

  void SetCounterToZero() { counter = 0; }
  void SetCounterToMax() { counter = static_cast<int>(items.size()) - 1; }
  /// Removes the current item when asked, then moves on and shows the next one.
  void Effect_ActivateOneByOneForward(bool destroyPrevious);
  /// Hides the current item (removing it when asked) and moves on.
  void Effect_DeactivateOneByOneForward(bool destroyPrevious);

 protected:
  void OnStart() override { counter = 0; }

 private:
  int itemCount() const { return static_cast<int>(items.size()); }
  /// The item at `counter`, or an error when it is outside the group; nullptr once removed.
  platform::ScreenObject* CurrentItem() const;
};

}  // namespace bistro
