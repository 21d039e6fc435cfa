#pragma once

#include <string>

#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace bistro {

/// Sits on every menu and popup panel: the manager opens and closes the panel through it. The
/// panel's authored animations open it while its controller's bool "IsOpen" is true and close
/// it when the bool turns false.
class Menu : public platform::ComponentOf<Menu> {
 public:
  /// The controller on the same object, taken when the component is created.
  platform::Ref<platform::AnimationController> _animtor;

  /// The controller's "IsOpen"; false without a controller.
  bool IsOpen() const;
  /// Sets the controller's "IsOpen"; does nothing without a controller.
  void SetIsOpen(bool open);

  /// Deactivates the panel's own object (for its animation events).
  void ResetObject();
  /// Deactivates the first active object of that name in the loaded scenes, if there is one.
  void DisableObject(const std::string& objectName);

 protected:
  /// Takes the controller and stretches the panel's rectangle over its parent.
  void OnCreate() override;
};

}  // namespace bistro
