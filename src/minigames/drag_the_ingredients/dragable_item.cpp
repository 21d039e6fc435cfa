/*
 * Moves an ingredient with the pointer and locks it onto its spot at first contact. A drag saves
 * the world position at its start, overwrites the position on each move and restores it on
 * release. Contact with `endPos` ends that cycle: the item is reparented, the drag game is told,
 * pictures are switched and the component disables itself.
 */
#include "minigames/drag_the_ingredients/dragable_item.h"

#include "minigames/drag_the_ingredients/mini_game_drag_the_ingredients_manager.h"
#include "platform/content/component_type.h"
#include "platform/physics/trigger_collider.h"
#include "platform/run/game_run.h"
#include "platform/ui/image.h"

namespace bistro {

const platform::ComponentType<DragableItem> kDragableItemType("DragableItem", [](auto& type) {
  type.Field("keepImageEnabled", &DragableItem::keepImageEnabled)
      .Field("enableImageAtEnd", &DragableItem::enableImageAtEnd)
      .Field("endPos", &DragableItem::endPos);
});

void DragableItem::OnDragBegin(const platform::PointerEvent& /*event*/) {
  startPos = object().transform().position();
}

void DragableItem::OnDragMove(const platform::PointerEvent& event) {
  tmpPos = platform::GameRun::Current().cameras().Main().ScreenToWorld(
      {event.position.x, event.position.y, 0});
  // The item stays in the z = 0 plane, whatever depth the camera conversion yields.
  tmpPos.z = 0;
  object().transform().SetPosition(tmpPos);
}

void DragableItem::OnDragEnd(const platform::PointerEvent& /*event*/) {
  object().transform().SetPosition(startPos);
}

void DragableItem::OnContactEntered(platform::TriggerCollider& other) {
  if (!endPos || &other.object() != endPos.get()) return;
  SettleOnSpot();
  if (MiniGameDragTheIngredientsManager* game = MiniGameDragTheIngredientsManager::Instance()) {
    game->IngredientDragged();
  }
  SwapPictures();
  // Still enabled, the item would go back to `startPos` when the finger lifts.
  SetEnabled(false);
}

void DragableItem::SettleOnSpot() {
  platform::Transform& placement = object().transform();
  placement.SetPosition(endPos->transform().position());
  object().SetParent(*endPos);
  // Zeroed after the reparenting, because local values are relative to the new parent.
  placement.SetLocalPosition({0, 0, 0});
  placement.SetLocalScale({1, 1, 1});
}

void DragableItem::SwapPictures() {
  if (!keepImageEnabled) {
    if (auto* picture = object().Find<platform::Image>()) picture->SetEnabled(false);
  }
  if (enableImageAtEnd) {
    if (auto* picture = endPos->Find<platform::Image>()) picture->SetEnabled(true);
  }
}

}  // namespace bistro
