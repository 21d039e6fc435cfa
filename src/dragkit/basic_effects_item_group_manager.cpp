/*
 * Walks a counter through a list of objects, showing or hiding one item per call, and raises an
 * event when the counter passes the end. The activating step shows the item after the current one,
 * while the deactivating step hides the current one itself. The counter does not wrap, so running
 * through the group again needs a reset first.
 */
#include "dragkit/basic_effects_item_group_manager.h"

#include <string>

#include "dragkit/authoring_error.h"
#include "platform/content/component_type.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace bistro {

const platform::ComponentType<BasicEffects_ItemGroupManager> kBasicEffectsItemGroupManagerType(
    "BasicEffects_ItemGroupManager", [](auto& type) {
      using T = BasicEffects_ItemGroupManager;
      type.Field("items", &T::items)
          .Field("finishedGroupOfItems", &T::finishedGroupOfItems)
          .Operation("SetCounterToZero", &T::SetCounterToZero)
          .Operation("SetCounterToMax", &T::SetCounterToMax)
          .Operation("Effect_ActivateOneByOneForward", &T::Effect_ActivateOneByOneForward)
          .Operation("Effect_DeactivateOneByOneForward", &T::Effect_DeactivateOneByOneForward);
    });

platform::ScreenObject* BasicEffects_ItemGroupManager::CurrentItem() const {
  if (counter < 0 || counter >= itemCount()) {
    throw AuthoringError("Item index " + std::to_string(counter) + " is outside the group of " +
                         std::to_string(itemCount()) + " items");
  }
  return items[static_cast<std::size_t>(counter)].get();
}

void BasicEffects_ItemGroupManager::Effect_ActivateOneByOneForward(bool destroyPrevious) {
  if (destroyPrevious) {
    if (platform::ScreenObject* previous = CurrentItem()) platform::Destroy(*previous);
  }
  // From counter 0 the first call shows item 1, so this step does not show item 0. With three
  // items the third call brings the counter to 3 and raises the event.
  ++counter;
  platform::DebugLog::Info("Counter: " + std::to_string(counter) +
                           " List count: " + std::to_string(itemCount()));
  if (counter < itemCount()) {
    if (platform::ScreenObject* next = CurrentItem()) next->SetActiveFlag(true);
    return;
  }
  finishedGroupOfItems.Invoke();
  platform::DebugLog::Info("Group of items finished");
}

void BasicEffects_ItemGroupManager::Effect_DeactivateOneByOneForward(bool destroyPrevious) {
  if (platform::ScreenObject* current = CurrentItem()) {
    current->SetActiveFlag(false);
    if (destroyPrevious) platform::Destroy(*current);
  }
  ++counter;
  // With two items the second call raises the event; a third one throws in CurrentItem before it
  // gets here.
  if (counter >= itemCount()) finishedGroupOfItems.Invoke();
}

}  // namespace bistro
