#pragma once

namespace platform {

class DrawBackend;

/// Draws the UI of the run, once per frame in the Draw phase: the layout pass, then every
/// visible element handed to the backend from the bottom to the top.
class UiRenderer {
 public:
  /// The backend that draws this run's frames, or nullptr for none. The caller keeps ownership;
  /// the backend must outlive the run or be cleared first. Every run starts without one.
  static void SetBackend(DrawBackend* backend);
  static DrawBackend* backend();
  /// Makes sure the current engine's Draw phase runs DrawFrame; graphics call it when they are
  /// created, SetBackend too. Harmless to call again; does nothing without an engine.
  static void Install();
  /// Runs the layout pass and draws one frame to the backend now.
  static void DrawFrame();

  UiRenderer() = delete;
};

}  // namespace platform
