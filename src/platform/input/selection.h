#pragma once

#include "platform/core/ref.h"

namespace platform {

class ScreenObject;

/// The UI's currently selected element: the button last pressed while interactable. A press on
/// anything else clears it. The run owns it (GameRun::selection()) and starts with none.
class Selection {
 public:
  /// The selected object, or nullptr (also once it is destroyed).
  ScreenObject* current() const { return selected_.get(); }
  void Set(ScreenObject* object);
  void Clear() { Set(nullptr); }

 private:
  Ref<ScreenObject> selected_;
};

}  // namespace platform
