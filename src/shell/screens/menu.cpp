#include "shell/screens/menu.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/engine/engine.h"
#include "platform/layout/layout_rect.h"

namespace bistro {

namespace {

constexpr std::string_view kIsOpen = "IsOpen";

}  // namespace

const platform::ComponentType<Menu> kMenuType("Menu", [](auto& type) {
  type.Operation("ResetObject", &Menu::ResetObject)
      .Operation("DisableObject", &Menu::DisableObject);
});

void Menu::OnCreate() {
  _animtor = object().GetComponent<platform::AnimationController>();
  if (auto* rect = platform::LayoutRect::Of(object())) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}

bool Menu::IsOpen() const {
  return _animtor && _animtor->BoolParameter(kIsOpen);
}

void Menu::SetIsOpen(bool open) {
  if (_animtor) _animtor->SetBoolParameter(kIsOpen, open);
}

void Menu::ResetObject() {
  object().SetActive(false);
}

void Menu::DisableObject(const std::string& objectName) {
  if (auto* found = platform::Engine::Current().scenes().FindObject(objectName)) {
    found->SetActive(false);
  }
}

}  // namespace bistro
