/*
 * Sets the outcome screen's objects from the shared cooking state each time its component is
 * activated, skipping parts that are absent.
 */
#include "cooking/cooking_outcome.h"

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bistro {

const platform::ComponentType<CookingOutcome> kCookingOutcomeType("CookingOutcome", [](auto& type) {
  // "Dish/Name" covers "Dish" as well, since a child cannot be found without its parent.
  type.RequiresPath("Finished").RequiresPath("Failed").RequiresPath("Dish/Name");
});

namespace {

void ShowIf(platform::ScreenObject* object, bool shown) {
  if (object) object->SetActiveFlag(shown);
}

// Gives null both when the path leads nowhere and when the object there has no `T`, so callers
// test once.
template <class T>
T* FoundBelow(const platform::ScreenObject& from, std::string_view path) {
  const platform::ScreenObject* found = from.Find(path);
  return found ? found->Find<T>() : nullptr;
}

}  // namespace

void CookingOutcome::OnActivated() {
  const bool failed = EndScreenManager::failed;
  ShowIf(object().Find("Finished"), !failed);
  ShowIf(object().Find("Failed"), failed);
  const Dish* dish = GlobalVariables::dishInCreation;
  // The outcome is already shown by now; only the dish's picture and name are left alone.
  if (!dish) return;
  if (auto* picture = FoundBelow<platform::Image>(object(), "Dish")) {
    picture->sprite = dish->sprite.path;
  }
  if (auto* name = FoundBelow<platform::Text>(object(), "Dish/Name")) name->text = dish->name;
}

}  // namespace bistro
