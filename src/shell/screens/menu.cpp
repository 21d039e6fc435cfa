/*
 * Drives one panel through a single bool of its animation controller, which MenuManager sets to
 * open or close it. The object's active flag is separate: SetIsOpen leaves it alone, and
 * ResetObject clears it. Without a controller the panel reports closed.
 */
#include "shell/screens/menu.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/engine/engine.h"
#include "platform/layout/layout_rect.h"

namespace bistro {

const platform::ComponentType<Menu> kMenuType("Menu", [](auto& type) {
  type.Operation("ResetObject", &Menu::ResetObject)
      .Operation("DisableObject", &Menu::DisableObject);
});

namespace {

constexpr std::string_view kIsOpen = "IsOpen";

}  // namespace

void Menu::OnCreate() {
  _animtor = object().Find<platform::AnimationController>();
  if (auto* rect = platform::LayoutRect::Of(object())) {
    // Zero offsets put both corners on their anchors, so it does not matter where the panel was
    // placed while authoring.
    rect->SetLowerLeftOffset({0, 0});
    rect->SetUpperRightOffset({0, 0});
  }
}

bool Menu::IsOpen() const {
  return _animtor && _animtor->BoolParameter(kIsOpen);
}

void Menu::SetIsOpen(bool open) {
  if (_animtor) _animtor->SetBoolParameter(kIsOpen, open);
}

void Menu::ResetObject() {
  object().SetActiveFlag(false);
}

void Menu::DisableObject(const std::string& objectName) {
  if (auto* found = platform::Engine::Current().scenes().FindObject(objectName)) {
    found->SetActiveFlag(false);
  }
}

}  // namespace bistro
