#pragma once

namespace platform {

class ScreenObject;

/// The UI's currently selected element: the button last pressed while interactable. A press on
/// anything else clears it. Every run starts with none.
class Selection {
 public:
  /// The selected object, or nullptr (also once it is destroyed).
  static ScreenObject* current();
  static void Set(ScreenObject* object);
  static void Clear() { Set(nullptr); }

  Selection() = delete;
};

}  // namespace platform
