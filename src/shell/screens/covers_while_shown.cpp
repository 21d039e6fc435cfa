/*
 * On each update, hides the covered objects while this object's Menu is open, or for as long as it
 * updates if it has no Menu.
 */
#include "shell/screens/covers_while_shown.h"

#include "platform/content/component_type.h"
#include "shell/screens/menu.h"

namespace bistro {

const platform::ComponentType<CoversWhileShown> kCoversWhileShownType(
    "CoversWhileShown", [](auto& type) { type.Field("covered", &CoversWhileShown::covered); });

void CoversWhileShown::OnUpdate() {
  const Menu* menu = object().Find<Menu>();
  Cover(!menu || menu->IsOpen());
}

void CoversWhileShown::Cover(bool cover) {
  if (cover == covering_) return;
  covering_ = cover;
  if (!cover) {
    for (const auto& object : hidden_) {
      if (object) object->SetActiveFlag(true);
    }
    hidden_.clear();
    return;
  }
  for (const auto& object : covered) {
    // Only objects switched off here are recorded, so uncovering leaves alone those that were
    // inactive before.
    if (!object || !object->activeFlag()) continue;
    object->SetActiveFlag(false);
    hidden_.push_back(object);
  }
}

}  // namespace bistro
