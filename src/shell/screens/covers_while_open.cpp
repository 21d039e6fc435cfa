/*
 * On each update, hides the covered objects once the Menu on the same object is open and shows
 * them again when it is not; no Menu counts as closed.
 */
#include "shell/screens/covers_while_open.h"

#include "platform/content/component_type.h"
#include "shell/screens/menu.h"

namespace bistro {

const platform::ComponentType<CoversWhileOpen> kCoversWhileOpenType(
    "CoversWhileOpen", [](auto& type) { type.Field("covered", &CoversWhileOpen::covered); });

void CoversWhileOpen::OnUpdate() {
  const Menu* menu = object().Find<Menu>();
  Cover(menu && menu->IsOpen());
}

void CoversWhileOpen::Cover(bool cover) {
  // OnUpdate calls this every time, so only a change may act: a repeat could record an object
  // twice.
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
    if (!object || !object->activeFlag()) continue;
    object->SetActiveFlag(false);
    hidden_.push_back(object);
  }
}

}  // namespace bistro
